// The XML reader against libplist's: on every property list of the source
// tree, on damaged copies of them and on a table of edge cases, the two give
// the same values or both refuse, and the XML reader never takes what
// libplist refuses. On the same lists, the plain reader against the expat
// one: whatever it takes, expat takes too, as the same value.
#include "host/cf/CFPropertyListXML.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "host/cf/CFPropertyListPlainXML.h"
#include "host/cf/CoreFoundation.h"

namespace {

namespace fs = std::filesystem;

const CFOptionFlags kMutabilityOptions[] = {kCFPropertyListImmutable,
                                            kCFPropertyListMutableContainers,
                                            kCFPropertyListMutableContainersAndLeaves};

std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

const UInt8* BytesOf(const std::string& text) {
  return reinterpret_cast<const UInt8*>(text.data());
}

// The same value down to the kind of number and what is mutable.
::testing::AssertionResult Same(CFTypeRef a, CFTypeRef b) {
  if (CFGetTypeID(a) != CFGetTypeID(b))
    return ::testing::AssertionFailure()
           << "types differ: " << CFStringGetUTF8(CFCopyDescription(a)) << " / "
           << CFStringGetUTF8(CFCopyDescription(b));
  switch (CFGetTypeID(a)) {
    case kCFDictionaryTypeID: {
      auto x = static_cast<CFDictionaryRef>(a), y = static_cast<CFDictionaryRef>(b);
      if (x->isMutable() != y->isMutable() || x->entries().size() != y->entries().size())
        return ::testing::AssertionFailure() << "dictionaries differ in size or mutability";
      for (const auto& entry : x->entries()) {
        const CFDictionary::Entry* other = y->find(entry.key);
        if (!other)
          return ::testing::AssertionFailure()
                 << "key " << CFStringGetUTF8(static_cast<CFStringRef>(entry.key)) << " missing";
        if (auto same = Same(entry.value, other->value); !same) return same;
      }
      return ::testing::AssertionSuccess();
    }
    case kCFArrayTypeID: {
      auto x = static_cast<CFArrayRef>(a), y = static_cast<CFArrayRef>(b);
      if (x->isMutable() != y->isMutable() || x->values().size() != y->values().size())
        return ::testing::AssertionFailure() << "arrays differ in size or mutability";
      for (size_t i = 0; i < x->values().size(); ++i)
        if (auto same = Same(x->values()[i], y->values()[i]); !same) return same;
      return ::testing::AssertionSuccess();
    }
    case kCFStringTypeID:
      if (static_cast<CFStringRef>(a)->isMutable() != static_cast<CFStringRef>(b)->isMutable())
        return ::testing::AssertionFailure() << "strings differ in mutability";
      break;
    case kCFNumberTypeID:
      if (CFNumberGetType(static_cast<CFNumberRef>(a)) !=
              CFNumberGetType(static_cast<CFNumberRef>(b)) ||
          static_cast<CFNumberRef>(a)->isBeyondSigned() !=
              static_cast<CFNumberRef>(b)->isBeyondSigned())
        return ::testing::AssertionFailure() << "numbers differ in kind";
      break;
    default:
      break;
  }
  if (!CFEqual(a, b))
    return ::testing::AssertionFailure() << CFStringGetUTF8(CFCopyDescription(a)) << " / "
                                         << CFStringGetUTF8(CFCopyDescription(b));
  return ::testing::AssertionSuccess();
}

// What the public reader (the XML reader for such text) and libplist make
// of the bytes, under every mutability option.
struct Readings {
  Owned<CFPropertyListRef> ours, libplist;
  std::string ourRefusal;
  const char* libplistRefusal = nullptr;
};

Readings Read(const std::string& bytes, CFOptionFlags option) {
  Readings readings;
  Owned<CFDataRef> data = CFDataCreate(BytesOf(bytes), static_cast<CFIndex>(bytes.size()));
  Owned<CFStringRef> why;
  readings.ours = CFPropertyListCreateFromXMLData(data, option, &why);
  readings.ourRefusal = CFStringGetUTF8(why);
  if (!bytes.empty())
    readings.libplist = CFPropertyListReadWithLibplist(BytesOf(bytes), bytes.size(), option,
                                                       &readings.libplistRefusal);
  return readings;
}

// Both give the same value, or the XML reader refuses; it never takes what
// libplist refuses.
::testing::AssertionResult NoMoreLenient(const std::string& bytes) {
  for (CFOptionFlags option : kMutabilityOptions) {
    Readings r = Read(bytes, option);
    if (!r.ours) continue;
    if (!r.libplist)
      return ::testing::AssertionFailure()
             << "taken, though libplist refuses it (" << r.libplistRefusal << ")";
    if (auto same = Same(r.ours, r.libplist); !same) return same;
  }
  return ::testing::AssertionSuccess();
}

// What the plain reader takes, expat takes as the same value; `plain`
// receives whether the plain reader took the bytes under every option.
::testing::AssertionResult PlainAsExpat(const std::string& bytes, bool* plain = nullptr) {
  bool tookAll = true;
  for (CFOptionFlags option : kMutabilityOptions) {
    Owned<CFPropertyListRef> ours =
        CFPropertyListReadPlainXML(BytesOf(bytes), bytes.size(), option);
    tookAll = tookAll && ours;
    if (!ours) continue;
    const char* refusal = nullptr;
    Owned<CFPropertyListRef> expat =
        CFPropertyListReadXMLWithExpat(BytesOf(bytes), bytes.size(), option, &refusal);
    if (!expat)
      return ::testing::AssertionFailure() << "taken, though expat refuses it: " << refusal;
    if (auto same = Same(ours, expat); !same) return same;
  }
  if (plain) *plain = tookAll;
  return ::testing::AssertionSuccess();
}

// Every property list of the source tree: the plug-ins' views, strings and
// Info.plist templates, the test fixtures and the fuzz targets' corpora.
std::vector<fs::path> SourcePropertyLists() {
  std::vector<fs::path> found;
  const fs::path top = PDE_SOURCE_DIR;
  for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator();
       ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory() && (name.starts_with(".") || name.starts_with("build"))) {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file()) continue;
    const std::string relative = fs::relative(it->path(), top).string();
    if (name.ends_with(".plist") || name.ends_with(".bplist") || name.ends_with(".strings") ||
        name.ends_with(".plist.in") || relative.starts_with("fuzz/corpus/"))
      found.push_back(it->path());
  }
  return found;
}

TEST(CFPropertyListXML, EveryPropertyListOfTheSourceTreeReadsAsLibplistReadsIt) {
  std::vector<fs::path> files = SourcePropertyLists();
  std::vector<std::string> names;
  for (const fs::path& file : files) names.push_back(file.filename().string());
  for (const char* expected : {"FinishingPDE.view.plist", "ImageLayoutPDE.view.plist",
                               "Localizable.strings", "mixed.plist", "settings.bplist"})
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const std::string bytes = ReadBytes(file);
    bool plain = false;
    EXPECT_TRUE(PlainAsExpat(bytes, &plain));
    // The panels' own resources are of the plain form, which is what makes
    // their first reading quick.
    if (file.string().find("/panels/") != std::string::npos) {
      EXPECT_TRUE(plain);
    }
    for (CFOptionFlags option : kMutabilityOptions) {
      Readings r = Read(bytes, option);
      ASSERT_EQ(!r.ours, !r.libplist)
          << "ours: " << r.ourRefusal << "; libplist: " << (r.libplist ? "" : r.libplistRefusal);
      if (r.ours) {
        EXPECT_TRUE(Same(r.ours, r.libplist));
      }
    }
  }
}

// Seeded damage to the source tree's XML lists: cut, doubled and swapped
// ranges, single bytes and markup put in. Whatever the XML reader takes,
// libplist takes too, as the same value.
TEST(CFPropertyListXML, DamagedCopiesAreNeverTakenBeyondLibplist) {
  const std::string kInserted[] = {"<",        ">",         "/",         "&",
                                   ";",        "&amp;",     "&#65;",     "<key>k</key>",
                                   "</dict>",  "<dict>",    "<array>",   "</array>",
                                   "<string>", "</string>", "<integer>", "0",
                                   "-",        "x",         "=",         " ",
                                   "\n",       "<!--",      "-->",       "<![CDATA[",
                                   "]]>",      "<?pi?>",    "\xC3\xA9",  "\xC3",
                                   "<true/>",  "<data>",    "</data>"};
  std::mt19937 random(20261226);
  for (const fs::path& file : SourcePropertyLists()) {
    const std::string original = ReadBytes(file);
    if (original.empty() || original.starts_with("bplist")) continue;
    SCOPED_TRACE(file.string());
    for (int round = 0; round < 150; ++round) {
      std::string bytes = original;
      std::uniform_int_distribution<size_t> at(0, bytes.size() - 1);
      size_t from = at(random), to = std::min(bytes.size(), from + 1 + random() % 24);
      switch (random() % 4) {
        case 0:
          bytes.erase(from, to - from);
          break;
        case 1:
          bytes.insert(from, bytes.substr(from, to - from));
          break;
        case 2:
          bytes.insert(from, kInserted[random() % std::size(kInserted)]);
          break;
        default:
          bytes[from] = static_cast<char>(' ' + random() % 95);
          break;
      }
      ASSERT_TRUE(NoMoreLenient(bytes)) << bytes;
      ASSERT_TRUE(PlainAsExpat(bytes)) << bytes;
    }
  }
}

// Text both readers take, each spelled in a way the format allows: the
// XML reader gives libplist's values.
TEST(CFPropertyListXML, EdgeCasesGiveLibplistsValues) {
  const char* const kTaken[] = {
      "<plist><string>a &lt;&gt;&amp;&apos;&quot; &#65;&#x42;&#x1F600; z</string></plist>",
      "<plist><string><![CDATA[<not> &markup;]]>x</string></plist>",
      "<plist><string>a<!-- a comment -->b</string></plist>",
      "<plist><string/></plist>",
      "<plist><string>  spaces\tand\nlines  </string></plist>",
      "<plist><dict><key></key><string>empty key</string></dict></plist>",
      "<plist><dict><key>k</key><string>1</string><key>k</key><string>2</string></dict></plist>",
      "<plist><dict><key>&lt;k&gt;</key><true/></dict></plist>",
      "<dict><key>no plist element</key><false/></dict>",
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\"><array/></plist>\n",
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><plist><string>caf\xC3\xA9</string></plist>",
      "<plist version=\"1.0\" other='x'><array><dict/><array/><data/></array></plist>",
      "<plist><array><integer>0</integer><integer>-0</integer><integer>+7</integer>"
      "<integer> 12 </integer><integer>0x1F</integer><integer>-0X10</integer>"
      "<integer>2147483647</integer><integer>2147483648</integer><integer>-2147483649</integer>"
      "<integer>9223372036854775807</integer><integer>9223372036854775808</integer>"
      "<integer>18446744073709551615</integer><integer>-9223372036854775808</integer>"
      "<integer><![CDATA[5]]></integer></array></plist>",
      "<plist><array><real>0.25</real><real>-2</real><real>1e300</real><real>nan</real>"
      "<real>+infinity</real><real>-infinity</real><real>4.9406564584124654e-324</real>"
      "<real> 3.5 </real><real>0x1p3</real></array></plist>",
      "<plist><array><date>2001-01-01T00:00:00Z</date><date> 1900-01-01T00:00:00Z </date>"
      "<date>2200-06-30T12:00:00Z</date></array></plist>",
      "<plist><array><data>AAH+/w==</data><data>\n\tAA\n\tH+/w==\n</data><data>QQ==</data>"
      "<data>QUI=</data><data></data></array></plist>",
      "<plist><array><true></true><false> </false></array></plist>",
      "<?pi between values?><plist><!-- c --><array><?pi?><string>x</string></array></plist>",
  };
  for (const char* text : kTaken) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(PlainAsExpat(text));
    for (CFOptionFlags option : kMutabilityOptions) {
      Readings r = Read(text, option);
      ASSERT_TRUE(r.ours) << r.ourRefusal;
      ASSERT_TRUE(r.libplist) << r.libplistRefusal;
      EXPECT_TRUE(Same(r.ours, r.libplist));
    }
  }
}

// The plain reader checks its form exactly as XML does, and leaves the rest
// to expat: a table of lists of that form with UTF-8, references and
// brackets at each edge of what XML takes, lists just beyond the form, and
// the faults of the form, each under no prolog, a declaration, the
// document type and both.
TEST(CFPropertyListXML, ThePlainReaderTakesItsFormAsXMLDoes) {
  enum Readers { kBoth, kExpatOnly, kNeither };
  struct Case {
    std::string text;
    Readers taking;
  };
  const Case kLeafTexts[] = {
      {"\xC2\x80", kBoth},
      {"\xDF\xBF", kBoth},
      {"\xE0\xA0\x80", kBoth},
      {"\xED\x9F\xBF", kBoth},
      {"\xEE\x80\x80", kBoth},
      {"\xEF\xBF\xBD", kBoth},
      {"\xF0\x90\x80\x80", kBoth},
      {"\xF4\x8F\xBF\xBF", kBoth},
      {"\x7F", kBoth},
      {"\xC0\x80", kNeither},  // overlong
      {"\xC1\xBF", kNeither},
      {"\xE0\x9F\xBF", kNeither},
      {"\xF0\x8F\xBF\xBF", kNeither},
      {"\xED\xA0\x80", kNeither},  // a surrogate
      {"\xEF\xBF\xBE", kNeither},  // U+FFFE and U+FFFF are no XML characters
      {"\xEF\xBF\xBF", kNeither},
      {"\xF4\x90\x80\x80", kNeither},  // beyond U+10FFFF
      {"\xF5\x80\x80\x80", kNeither},
      {"\x80", kNeither},
      {"\xBF", kNeither},
      {"\xFF", kNeither},
      {"\xC2", kNeither},  // cut short
      {"\xE1\x80", kNeither},
      {"\xF1\x80\x80", kNeither},
      {"\xC2\x41", kNeither},
      {"\xE1\x80\x41", kNeither},
      {"&lt;&gt;&amp;&apos;&quot;", kBoth},
      {"a&amp;b", kBoth},
      {"&lt", kNeither},
      {"&amp", kNeither},
      {"& ", kNeither},
      {"&unknown;", kNeither},
      {"&#65;", kExpatOnly},
      {"]", kBoth},
      {"]]", kBoth},
      {"]>", kBoth},
      {"] ]>", kBoth},
      {"]]>", kNeither},
      {"a]]]>b", kNeither},
      {"x>y\"'", kBoth},
      {"a\tb\nc ", kBoth},
      {"a\rb", kExpatOnly},
      {"\x01", kNeither},
      {std::string("a\0b", 3), kNeither},
  };
  const Case kDocuments[] = {
      {"<plist version=\"1.0\">\n<dict>\n\t<key>a</key>\n\t<array>\n\t\t<integer>1</integer>\n\t\t"
       "<real>2.5</real>\n\t\t<true/>\n\t\t<false/>\n\t\t<data>AAE=</data>\n\t\t"
       "<date>2020-01-01T00:00:00Z</date>\n\t\t<string/>\n\t\t<dict/>\n\t\t<array/>\n\t"
       "</array>\n</dict>\n</plist>\n",
       kBoth},
      {"<plist><string>no version</string></plist>", kBoth},
      {"<string>bare</string>", kBoth},
      {"<true/>", kBoth},
      {" <plist><integer>1</integer> </plist> \n\t", kBoth},
      {"<plist version=\"1.1\"><true/></plist>", kExpatOnly},
      {"<plist  version=\"1.0\"><true/></plist>", kExpatOnly},
      {"<plist><string >x</string></plist>", kExpatOnly},
      {"<plist><array><string>x</string><!-- c --></array></plist>", kExpatOnly},
      {"<plist><array><?pi?></array></plist>", kExpatOnly},
      {"<plist><string><![CDATA[x]]></string></plist>", kExpatOnly},
      {"<plist version=\"1.0\"/>", kNeither},
      {"<plist><string>x</key></plist>", kNeither},
      {"<plist><string>x</string></plistx>", kNeither},
      {"<plist><string>x</string >", kNeither},
      {"<plist><dict><key>k</key></dict></plist>", kNeither},
      {"<plist><integer>&amp;</integer></plist>", kNeither},
      {"<plist><integer>1</integer></plist>x", kNeither},
      {"<plist><integer>1</integer></plist><true/>", kNeither},
      {"<plist><integer>1</integer>", kNeither},
      {"<plist><integer>1</integer></plist></plist>", kNeither},
      {"<plist><array> x </array></plist>", kNeither},
      {"<plist><array>&amp;</array></plist>", kNeither},
      {"<plist><array><String>x</String></array></plist>", kNeither},
      {"<plist><array><set/></array></plist>", kNeither},
      {"<plist><dict><keys>k</keys><true/></dict></plist>", kNeither},
      {"<plist><arrays/></plist>", kNeither},
      {"<plist><array></arrays></plist>", kNeither},
      {"<plist><dat/></plist>", kNeither},
      {"<plist><dates/></plist>", kNeither},
      {"<plist><true>", kNeither},
      {"<", kNeither},
      {"", kNeither},
  };
  const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  const std::string kDocumentType =
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";
  std::vector<Case> cases;
  for (const Case& leaf : kLeafTexts) {
    cases.push_back(
        {"<plist><array><string>" + leaf.text + "</string></array></plist>", leaf.taking});
    cases.push_back(
        {"<plist><dict><key>" + leaf.text + "</key><true/></dict></plist>", leaf.taking});
  }
  for (const Case& document : kDocuments)
    for (const std::string& prolog :
         {std::string(), kDeclaration, kDocumentType, kDeclaration + kDocumentType})
      cases.push_back({prolog + document.text, document.taking});
  const std::string kTrue = "<plist><true/></plist>";
  cases.push_back({"<?xml version=\"1.0\"?>" + kTrue, kBoth});
  cases.push_back({"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + kTrue, kExpatOnly});
  cases.push_back({"<!DOCTYPE plist SYSTEM \"elsewhere.dtd\">" + kTrue, kExpatOnly});
  cases.push_back({" " + kDeclaration + kTrue, kNeither});
  cases.push_back({kDeclaration + kDeclaration + kTrue, kNeither});
  cases.push_back({kDocumentType + kDocumentType + kTrue, kNeither});
  cases.push_back({kDocumentType + kDeclaration + kTrue, kNeither});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    for (CFOptionFlags option : kMutabilityOptions) {
      const char* refusal = nullptr;
      Owned<CFPropertyListRef> plain =
          CFPropertyListReadPlainXML(BytesOf(c.text), c.text.size(), option);
      Owned<CFPropertyListRef> expat =
          CFPropertyListReadXMLWithExpat(BytesOf(c.text), c.text.size(), option, &refusal);
      EXPECT_EQ(bool(plain), c.taking == kBoth);
      EXPECT_EQ(bool(expat), c.taking != kNeither) << (refusal ? refusal : "");
      if (plain && expat) {
        EXPECT_TRUE(Same(plain, expat));
      }
    }
  }
}

// A list longer than the pieces expat is given at a time: tags, references
// and numbers fall across every boundary between pieces.
TEST(CFPropertyListXML, ReadsTheSameAcrossThePiecesOfALongList) {
  std::string xml = "<plist><array>";
  for (int i = 0; xml.size() < 200000; ++i)
    xml += "<string>a&amp;b&#65;" + std::string(i % 7, ' ') + "</string><integer>" +
           std::to_string(i * 7919) + "</integer><real>" + std::to_string(i) + ".5</real>";
  xml += "</array></plist>";
  Readings r = Read(xml, kCFPropertyListImmutable);
  ASSERT_TRUE(r.ours) << r.ourRefusal;
  ASSERT_TRUE(r.libplist);
  EXPECT_TRUE(Same(r.ours, r.libplist));
}

// Text that libplist makes something of but that is no property list, or
// whose value libplist would make up; the XML reader refuses it.
TEST(CFPropertyListXML, RefusesWhatLibplistGuessesAt) {
  struct Case {
    const char* text;
    const char* refusal;
  };
  const char* const kNotPropertyList = "the data is not a property list";
  const char* const kUnreadable = "the property list holds a value that cannot be read";
  const Case kCases[] = {
      {"<plist><dict><key>a</key></dict></plist>", kNotPropertyList},  // a key without value
      {"<plist><dict><key>a</key><key>b</key></dict></plist>", kNotPropertyList},
      {"<plist><array><key>k</key></array></plist>", kNotPropertyList},
      {"<plist><key>k</key></plist>", kNotPropertyList},
      {"<plist><string>x</string><string>y</string></plist>", kNotPropertyList},
      {"<plist><string>x</string></plist>trailing", kNotPropertyList},
      {"<plist><string>x</string>text</plist>", kNotPropertyList},
      {"<plist><string>a<b/></string></plist>", kNotPropertyList},
      {"<plist><string>a<?pi?>b</string></plist>", kNotPropertyList},
      {"<plist><plist><array/></plist></plist>", kNotPropertyList},
      {"<plist><set/></plist>", kNotPropertyList},
      {"<plist><String>x</String></plist>", kNotPropertyList},
      {"<plist><string>x</plist>", kNotPropertyList},
      {"<plist><string attr=unquoted>x</string></plist>", kNotPropertyList},
      {"<plist><string>a & b</string></plist>", kNotPropertyList},
      {"<plist><string>&#0;</string></plist>", kNotPropertyList},
      {"<plist><string>\xC3</string></plist>", kNotPropertyList},          // invalid UTF-8
      {"<plist><string>\xED\xA0\x80</string></plist>", kNotPropertyList},  // a surrogate
      {"<plist><integer>010</integer></plist>", kUnreadable},              // octal to libplist
      {"<plist><integer>12abc</integer></plist>", kUnreadable},
      {"<plist><integer></integer></plist>", kUnreadable},
      {"<plist><integer>0x</integer></plist>", kUnreadable},
      {"<plist><integer>18446744073709551616</integer></plist>", kUnreadable},
      {"<plist><integer>-9223372036854775809</integer></plist>", kUnreadable},
      {"<plist><integer>&#49;</integer></plist>", kUnreadable},  // 0 to libplist
      {"<plist><integer>+-1</integer></plist>", kUnreadable},
      {"<plist><real>abc</real></plist>", kUnreadable},
      {"<plist><real>1.5x</real></plist>", kUnreadable},
      {"<plist><real/></plist>", kUnreadable},
      {"<plist><date>garbage</date></plist>", kUnreadable},
      {"<plist><date>2001-01-01T00:00:00.5Z</date></plist>", kUnreadable},
      {"<plist><date/></plist>", kUnreadable},
      {"<plist><data>A!A=</data></plist>", kUnreadable},
      {"<plist><data>AA=</data></plist>", kUnreadable},
      {"<plist><data>AA==AA==</data></plist>", kUnreadable},
      {"<plist><data>A===</data></plist>", kUnreadable},
      {"<plist><true>yes</true></plist>", kUnreadable},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    for (CFOptionFlags option : kMutabilityOptions) {
      Readings r = Read(c.text, option);
      EXPECT_FALSE(r.ours);
      EXPECT_EQ(r.ourRefusal, c.refusal);
    }
  }
}

// Entities come only from XML itself: a document type of its own, which
// could declare entities that expand without end, is refused before any
// value is read, and an external one is never fetched.
TEST(CFPropertyListXML, DeclaresNoEntitiesAndFetchesNothing) {
  std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY l0 \"ha\">";
  for (int i = 1; i < 20; ++i)
    laughs += "<!ENTITY l" + std::to_string(i) + " \"" + [&] {
      std::string ten;
      for (int j = 0; j < 10; ++j) ten += "&l" + std::to_string(i - 1) + ";";
      return ten;
    }() + "\">";
  laughs += "]><plist><string>&l19;</string></plist>";
  const fs::path secret = fs::temp_directory_path() / "CFPropertyListXML-external.txt";
  std::ofstream(secret) << "not to be read";
  const std::string external =
      "<!DOCTYPE plist SYSTEM \"" + secret.string() + "\"><plist><string>&secret;</string></plist>";
  const std::string externalDeclared = "<!DOCTYPE plist [<!ENTITY secret SYSTEM \"file://" +
                                       secret.string() +
                                       "\">]><plist><string>&secret;</string></plist>";
  struct Case {
    std::string text;
    const char* refusal;
  };
  const Case kCases[] = {
      {laughs, "the property list declares a document type of its own"},
      {externalDeclared, "the property list declares a document type of its own"},
      {"<!DOCTYPE plist [<!-- nothing -->]><plist><true/></plist>",
       "the property list declares a document type of its own"},
      {external, "the data is not a property list"},
      {"<plist><string>&undeclared;</string></plist>", "the data is not a property list"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    Readings r = Read(c.text, kCFPropertyListImmutable);
    EXPECT_FALSE(r.ours);
    EXPECT_EQ(r.ourRefusal, c.refusal);
  }
  fs::remove(secret);
}

// Text that XML 1.0 cannot carry as it is, but that libplist writes (a
// carriage return or another control character in a string, U+FFFE or
// U+FFFF), is read by libplist as before, so that what was saved reads back
// the same.
TEST(CFPropertyListXML, TextOnlyLibplistCarriesIsLeftToIt) {
  for (const std::string& text : {std::string("<plist><string>line\r\nnext</string></plist>"),
                                  std::string("<plist><string>bell\x07</string></plist>"),
                                  std::string("<plist>\r\n<array/></plist>"),
                                  std::string("<plist><string>\xEF\xBF\xBE</string></plist>"),
                                  std::string("<plist><key>\xEF\xBF\xBF</key></plist>")}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(CFPropertyListXMLReaderTakes(BytesOf(text), text.size()));
    Readings r = Read(text, kCFPropertyListImmutable);
    ASSERT_TRUE(r.ours) << r.ourRefusal;
    EXPECT_TRUE(Same(r.ours, r.libplist));
  }
  // Every such byte, wherever it stands among text the XML reader takes.
  const std::string taken = "<plist><string>\t\xC3\xA9\n\x7F\xFF ~ </string></plist>";
  EXPECT_TRUE(CFPropertyListXMLReaderTakes(BytesOf(taken), taken.size()));
  for (int control = 0; control < 0x20; ++control) {
    if (control == '\t' || control == '\n') continue;
    for (size_t at = 0; at < taken.size(); ++at) {
      std::string text = taken;
      text[at] = static_cast<char>(control);
      EXPECT_FALSE(CFPropertyListXMLReaderTakes(BytesOf(text), text.size())) << control << at;
    }
  }
  // U+FFFD and U+FFFC are XML's to read; a noncharacter at the very end,
  // cut short, is not a character at all.
  for (const std::string& text :
       {std::string("<plist><string>\xEF\xBF\xBD\xEF\xBF\xBC</string></plist>"),
        std::string("<plist/>\xEF\xBF")})
    EXPECT_TRUE(CFPropertyListXMLReaderTakes(BytesOf(text), text.size())) << text;
  for (const char* text : {"a\r\nb\x01", "\xEF\xBF\xBE and \xEF\xBF\xBF"}) {
    auto saved = CFStringCreateWithUTF8(text);
    auto xml = CFPropertyListCreateXMLData(saved);
    auto reread = CFPropertyListCreateFromXMLData(xml, kCFPropertyListImmutable, nullptr);
    EXPECT_TRUE(CFEqual(reread, saved)) << text;
  }
}

// Equal reals may be one value, but reals that differ only in their sign
// or their bits never are: zero and minus zero, and every real of a list
// longer than the reals a reading keeps, read back as written.
TEST(CFPropertyListXML, KeepsEveryRealAsWritten) {
  std::string xml = "<plist><array>";
  std::vector<double> written;
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < 100; ++i) {
      const double value = i % 2 ? -(i / 2) * 0.5 : (i / 2) * 0.5;  // 0, -0, 0.5, -0.5, ...
      written.push_back(value);
      xml += "<real>" + std::string(std::signbit(value) ? "-" : "") +
             std::to_string(std::fabs(value)) + "</real>";
    }
  xml += "</array></plist>";
  const char* refusal = nullptr;
  for (Owned<CFPropertyListRef> read :
       {CFPropertyListReadPlainXML(BytesOf(xml), xml.size(), 0),
        CFPropertyListReadXMLWithExpat(BytesOf(xml), xml.size(), 0, &refusal)}) {
    ASSERT_EQ(CFGetTypeID(read), kCFArrayTypeID);
    const auto& values = static_cast<CFArrayRef>(read.get())->values();
    ASSERT_EQ(values.size(), written.size());
    for (size_t i = 0; i < values.size(); ++i) {
      double value = 0;
      ASSERT_TRUE(
          CFNumberGetValue(static_cast<CFNumberRef>(values[i]), kCFNumberFloat64Type, &value));
      EXPECT_EQ(value, written[i]) << i;
      EXPECT_EQ(std::signbit(value), std::signbit(written[i])) << i;
    }
  }
}

// Values as deep as allowed are read, by either reader, and one level more
// is refused.
TEST(CFPropertyListXML, NestsToTheDepthLimit) {
  auto nested = [](int levels, const char* leaf) {
    std::string xml = "<plist>";
    for (int i = 0; i < levels; ++i) xml += "<array>";
    xml += leaf;
    for (int i = 0; i < levels; ++i) xml += "</array>";
    return xml + "</plist>";
  };
  const char* refusal = nullptr;
  for (const std::string& deepest :
       {nested(kCFPropertyListMaxDepth + 1, ""), nested(kCFPropertyListMaxDepth, "<true/>")}) {
    EXPECT_TRUE(CFPropertyListReadPlainXML(BytesOf(deepest), deepest.size(), 0));
    EXPECT_TRUE(CFPropertyListReadXMLWithExpat(BytesOf(deepest), deepest.size(), 0, &refusal));
  }
  for (const std::string& tooDeep :
       {nested(kCFPropertyListMaxDepth + 2, ""), nested(kCFPropertyListMaxDepth + 1, "<true/>"),
        nested(kCFPropertyListMaxDepth, "<dict><key>k</key><true/></dict>")}) {
    EXPECT_FALSE(CFPropertyListReadPlainXML(BytesOf(tooDeep), tooDeep.size(), 0));
    Readings r = Read(tooDeep, kCFPropertyListImmutable);
    EXPECT_FALSE(r.ours);
    EXPECT_EQ(r.ourRefusal, "the property list nests deeper than 512 levels");
  }
}

}  // namespace
