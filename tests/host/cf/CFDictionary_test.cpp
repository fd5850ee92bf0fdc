/*
 * Checks dictionaries that own their values, match keys by value and remember insertion order. The
 * tests cover sharing of stored objects, lookup through growth and removal, copying of mutable
 * keys, absent keys, immutable and null dictionaries, and changes made during iteration. Pointer
 * comparisons show that a stored object comes back itself, while CFEqual compares contents.
 */
#include "host/cf/CFDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cf/CFNumber.h"
#include "host/cf/CFString.h"

namespace {

TEST(CFDictionary, StoredMutableDictionaryIsTheSameObjectWhenFetched) {
  auto settings = CFDictionaryCreateMutable();
  auto series = CFDictionaryCreateMutable();
  CFDictionarySetValue(settings, CFSTR("QLSeries"), series);
  EXPECT_EQ(CFGetRetainCount(series), 2);

  // Fetching gives back the stored object itself, not a copy, so an entry written through the
  // fetched pointer shows up in series as well.
  CFMutableDictionaryRef fetched =
      CFDictionaryGetMutable(CFDictionaryGetValue(settings, CFSTR("QLSeries")));
  ASSERT_EQ(fetched, series.get());
  CFDictionarySetValue(fetched, CFSTR("Jog"), CFSTR("True"));
  EXPECT_EQ(CFDictionaryGetValue(series, CFSTR("Jog")), CFSTR("True"));

  // Removing the entry gives back the dictionary's reference, leaving the test's own.
  CFDictionaryRemoveValue(settings, CFSTR("QLSeries"));
  EXPECT_EQ(CFGetRetainCount(series), 1);
}

TEST(CFDictionary, KeysMatchByValueAndKeepInsertionOrder) {
  auto dictionary = CFDictionaryCreateMutable();
  const char* keys[] = {"Zeta", "Alpha", "Mid"};
  for (const char* key : keys)
    CFDictionarySetValue(dictionary, CFStringCreateWithUTF8(key), CFSTR("v"));
  // A second string with the same text finds and replaces the entry.
  CFDictionarySetValue(dictionary, CFStringCreateWithUTF8("Alpha"), CFSTR("new"));
  // Setting "Alpha" a second time replaced its value, so there are three entries, not four.
  ASSERT_EQ(CFDictionaryGetCount(dictionary), 3);
  EXPECT_EQ(CFDictionaryGetValue(dictionary, CFSTR("Alpha")), CFSTR("new"));

  std::vector<CFTypeRef> found(3);
  // The null stands for the values, which are not wanted here. The replaced "Alpha" must still
  // come second, in its old place.
  CFDictionaryGetKeysAndValues(dictionary, found.data(), nullptr);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(CFStringGetUTF8(static_cast<CFStringRef>(found[i])), keys[i]);

  // Removing the first entry changes the position of those after it, so "Mid" is found only if the
  // lookup follows the move.
  CFDictionaryRemoveValue(dictionary, CFSTR("Zeta"));
  EXPECT_EQ(CFDictionaryGetValue(dictionary, CFSTR("Mid")), CFSTR("v"));  // index rebuilt
  EXPECT_FALSE(CFDictionaryContainsKey(dictionary, CFSTR("Zeta")));
}

// Many keys of mixed kinds, through the index's growth and removals: every
// key still present is found with its own value, every removed one is not.
TEST(CFDictionary, ManyKeysStayFoundThroughGrowthAndRemoval) {
  auto dictionary = CFDictionaryCreateMutable();
  // The list holds its own references, so the keys can still be looked up after their entries are
  // removed.
  std::vector<Owned<CFTypeRef>> keys;
  for (int i = 0; i < 300; ++i) {
    // Even numbers become strings such as "Key2" and odd ones become number objects, so both kinds
    // share one index.
    if (i % 2 == 0)
      keys.push_back(CFStringCreateWithUTF8("Key" + std::to_string(i)));
    else
      keys.push_back(CFNumberCreateWithUInt64(uint64_t(i)));
    CFDictionarySetValue(dictionary, keys.back(), CFNumberCreateWithUInt64(uint64_t(i)));
  }
  // Every third key goes, from 0 to 297. That is 100 of 300 and leaves 200.
  for (int i = 0; i < 300; i += 3) CFDictionaryRemoveValue(dictionary, keys[size_t(i)]);
  ASSERT_EQ(CFDictionaryGetCount(dictionary), 200);
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    CFTypeRef value = CFDictionaryGetValue(dictionary, keys[size_t(i)]);
    if (i % 3 == 0) {
      EXPECT_EQ(value, nullptr);
    } else {
      EXPECT_TRUE(CFEqual(value, CFNumberCreateWithUInt64(uint64_t(i))));
    }
  }
  // Equal keys that are other objects find the same entries.
  EXPECT_TRUE(CFDictionaryContainsKey(dictionary, CFStringCreateWithUTF8("Key2")));
  // 6 is a multiple of 3, so "Key6" was removed, while "Key2" and the number 1 stayed.
  EXPECT_FALSE(CFDictionaryContainsKey(dictionary, CFStringCreateWithUTF8("Key6")));
  EXPECT_TRUE(CFDictionaryContainsKey(dictionary, CFNumberCreateWithUInt64(1)));
  CFDictionaryRemoveAllValues(dictionary);
  // Key 1 had survived the removals, so it is emptying the dictionary that makes it disappear.
  // Setting it again shows that the dictionary remains usable.
  EXPECT_FALSE(CFDictionaryContainsKey(dictionary, keys[1]));
  CFDictionarySetValue(dictionary, keys[1], CFSTR("again"));
  EXPECT_EQ(CFDictionaryGetValue(dictionary, keys[1]), CFSTR("again"));
}

TEST(CFDictionary, MutableStringKeyIsCopied) {
  auto dictionary = CFDictionaryCreateMutable();
  auto key = CFStringCreateMutableCopy(CFSTR("PageSize"));
  CFDictionarySetValue(dictionary, key, CFSTR("A4"));
  // The caller changes its string after storing it. Had the dictionary kept that same object, the
  // entry's key would now read "Changed" and "PageSize" would no longer be found.
  CFStringReplaceAll(key, CFSTR("Changed"));
  EXPECT_EQ(CFDictionaryGetValue(dictionary, CFSTR("PageSize")), CFSTR("A4"));
  EXPECT_EQ(CFDictionaryGetValue(dictionary, CFSTR("Changed")), nullptr);
}

TEST(CFDictionary, GetValueIfPresentDistinguishesAbsentKeys) {
  CFTypeRef keys[] = {CFSTR("present")};
  CFTypeRef values[] = {kCFBooleanTrue};
  auto dictionary = CFDictionaryCreate(keys, values, 1);
  CFTypeRef value = CFSTR("untouched");
  EXPECT_FALSE(CFDictionaryGetValueIfPresent(dictionary, CFSTR("absent"), &value));
  // A failed lookup leaves the output variable as it was.
  EXPECT_EQ(value, CFSTR("untouched"));
  EXPECT_TRUE(CFDictionaryGetValueIfPresent(dictionary, CFSTR("present"), &value));
  EXPECT_EQ(value, kCFBooleanTrue);
  // Passing null for the output just asks whether the key is there.
  EXPECT_TRUE(CFDictionaryGetValueIfPresent(dictionary, CFSTR("present"), nullptr));
  EXPECT_FALSE(CFDictionaryGetValueIfPresent(dictionary, nullptr, &value));
}

TEST(CFDictionary, ImmutableDictionariesAndNullAreLeftAlone) {
  CFTypeRef keys[] = {CFSTR("k"), nullptr};
  CFTypeRef values[] = {CFSTR("v"), CFSTR("w")};
  // The pair with the null key is dropped, so two pairs give one entry.
  auto fixed = CFDictionaryCreate(keys, values, 2);
  EXPECT_EQ(CFDictionaryGetCount(fixed), 1);
  EXPECT_EQ(CFDictionaryGetMutable(fixed), nullptr);
  CFDictionarySetValue(const_cast<CFMutableDictionaryRef>(fixed.get()), CFSTR("x"), CFSTR("y"));
  CFDictionaryRemoveAllValues(const_cast<CFMutableDictionaryRef>(fixed.get()));
  EXPECT_EQ(CFDictionaryGetCount(fixed), 1);
  // Copying an immutable dictionary gives back the same object, as it cannot change. A mutable
  // one, further down, gets a separate immutable copy.
  EXPECT_EQ(CFDictionaryCreateCopy(fixed).get(), fixed.get());

  auto copy = CFDictionaryCreateMutableCopy(fixed);
  EXPECT_TRUE(CFEqual(copy, fixed));
  CFDictionarySetValue(copy, CFSTR("k"), nullptr);  // a null value is refused
  EXPECT_EQ(CFDictionaryGetValue(copy, CFSTR("k")), CFSTR("v"));
  CFDictionarySetValue(copy, CFSTR("extra"), CFSTR("e"));
  EXPECT_FALSE(CFEqual(copy, fixed));
  auto frozen = CFDictionaryCreateCopy(copy);
  EXPECT_NE(frozen.get(), copy.get());
  EXPECT_EQ(CFDictionaryGetMutable(frozen), nullptr);

  EXPECT_EQ(CFDictionaryGetValue(nullptr, CFSTR("k")), nullptr);
  EXPECT_EQ(CFDictionaryGetCount(nullptr), 0);
  EXPECT_FALSE(CFDictionaryCreateCopy(nullptr));
  CFDictionarySetValue(nullptr, CFSTR("k"), CFSTR("v"));
  // With a null dictionary there is nothing to visit, so the null function is not called.
  CFDictionaryApplyFunction(nullptr, nullptr, nullptr);
}

TEST(CFDictionary, ApplierMayChangeTheDictionary) {
  auto dictionary = CFDictionaryCreateMutable();
  for (const char* key : {"a", "b", "c"})
    CFDictionarySetValue(dictionary, CFStringCreateWithUTF8(key), CFStringCreateWithUTF8(key));
  std::string seen;
  struct Context {
    CFMutableDictionaryRef dictionary;
    std::string* seen;
  } context{dictionary, &seen};
  // A lambda without captures can serve as a plain function pointer, so what it needs travels
  // through the context pointer.
  CFDictionaryApplyFunction(
      dictionary,
      [](CFTypeRef key, CFTypeRef value, void* raw) {
        auto* c = static_cast<Context*>(raw);
        // The first call already empties the dictionary, which held the strings' only lasting
        // references. Key and value must still be readable afterwards and "b" and "c" still
        // visited, so the iteration has to work on entries it keeps alive itself.
        CFDictionaryRemoveAllValues(c->dictionary);
        *c->seen += CFStringGetUTF8(static_cast<CFStringRef>(key)) +
                    CFStringGetUTF8(static_cast<CFStringRef>(value));
      },
      &context);
  EXPECT_EQ(seen, "aabbcc");
  EXPECT_EQ(CFDictionaryGetCount(dictionary), 0);
}

}  // namespace
