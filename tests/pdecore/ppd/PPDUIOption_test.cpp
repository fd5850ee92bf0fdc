// PPD UI option records built from real parsed fixture PPDs.
#include "pdecore/ppd/PPDUIOption.h"

#include <gtest/gtest.h>

#include <string>

#include "pdecore/ppd/support/FixturePPD.h"
#include "pdecore/ppd/support/ManyChoices.h"
#include "pdecore/support/PPDText.h"

namespace {

std::string Text(CFStringRef string) {
  return CFStringGetUTF8(string);
}

// A record set up in place, cleared however the test ends.
struct SetUpOption {
  // The record has to be declared before result: members are initialised in this order, and the
  // setup that gives result writes into the record. The other way round, record{} would wipe what
  // the setup had filled in and lose its strings and choices.
  PPDUIOption record{};
  bool result;
  // The outcome is stored and not asserted, because some options fail the setup and still leave a
  // filled record that has to be looked at and cleared.
  SetUpOption(ppd_file_t* ppd, const char* keyword)
      : result(SetupPPDUIOption(&record, ppd, keyword)) {}
  ~SetUpOption() { ClearPPDUIOption(&record); }
};

TEST(PPDUIOptionSetup, ReadsKeywordTextsAndChoicesInPPDOrder) {
  PPDFile ppd = OpenFixturePPD("options.ppd");
  ASSERT_TRUE(ppd);
  SetUpOption staple(ppd.get(), "ZRStapleLocation");

  ASSERT_TRUE(staple.result);
  // A reference and not a copy, since the owner check below compares addresses: the choices point
  // at staple.record itself.
  const PPDUIOption& option = staple.record;
  EXPECT_EQ(Text(option.keyword), "ZRStapleLocation");
  EXPECT_EQ(Text(option.alias), "Staple");
  EXPECT_EQ(option.conflicted, 0);
  ASSERT_EQ(option.numChoices, 4);
  EXPECT_EQ(option.defIndex, 0);
  EXPECT_EQ(option.curIndex, 0);  // nothing marked: the default
  const char* keywords[] = {"None", "TopLeft", "TopRight", "DualLeft"};
  const char* aliases[] = {"Off", "Top Left", "Top Right", "Two Staples Left"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Text(option.choices[i].keyword), keywords[i]);
    EXPECT_EQ(Text(option.choices[i].alias), aliases[i]);
    EXPECT_EQ(option.choices[i].owner, &option);
    // Paper dimensions belong to PageSize records, so the choices of this option have none.
    EXPECT_EQ(option.choices[i].paperSize, nullptr);
  }
}

TEST(PPDUIOptionSetup, CurrentChoiceIsTheMarkedOne) {
  PPDFile ppd = OpenFixturePPD("options.ppd");
  ASSERT_TRUE(ppd);
  ppdMarkOption(ppd.get(), "ZRStapleLocation", "TopRight");
  SetUpOption staple(ppd.get(), "ZRStapleLocation");
  EXPECT_TRUE(staple.result);
  // The mark moves the current index and leaves the default one: TopRight is the third choice,
  // hence 2, while the default None stays at 0.
  EXPECT_EQ(staple.record.defIndex, 0);
  EXPECT_EQ(staple.record.curIndex, 2);
}

// A default that cannot be resolved is no failure: the setup still succeeds with index 0, and the
// current index follows because nothing is marked.
TEST(PPDUIOptionSetup, DefaultThatNamesNoChoiceGivesTheFirst) {
  struct Case {
    const char* file;
    const char* keyword;
  } cases[] = {
      {"bad-default.ppd", "ZRStapleLocation"},  // names "Center"
      {"bad-default.ppd", "ZRFoldType"},        // empty default
      {"no-default.ppd", "ZRFoldType"},         // no *Default line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.keyword);
    PPDFile ppd = OpenFixturePPD(c.file);
    ASSERT_TRUE(ppd);
    SetUpOption option(ppd.get(), c.keyword);
    EXPECT_TRUE(option.result);
    EXPECT_EQ(option.record.defIndex, 0);
    EXPECT_EQ(option.record.curIndex, 0);
  }
}

TEST(PPDUIOptionSetup, MissingOptionLeavesTheRecordUntouched) {
  PPDFile ppd = OpenFixturePPD("minimal.ppd");
  ASSERT_TRUE(ppd);
  PPDUIOption option{};
  // A nonzero value makes the check meaningful: in a record of zeros, a setup that wrote 0 before
  // failing could not be told from one that wrote nothing.
  option.defIndex = 7;
  EXPECT_FALSE(SetupPPDUIOption(&option, ppd.get(), "ZRNoSuchOption"));
  EXPECT_FALSE(SetupPPDUIOption(&option, nullptr, "Jog"));
  EXPECT_FALSE(SetupPPDUIOption(&option, ppd.get(), nullptr));
  EXPECT_EQ(option.choices, nullptr);
  EXPECT_EQ(option.keyword, nullptr);
  EXPECT_EQ(option.defIndex, 7);
  EXPECT_EQ(CreatePPDUIOption(ppd.get(), "ZRNoSuchOption"), nullptr);
}

// A record counts its choices in 16 bits: an option with more than 32767
// is not read, rather than read with a count that wraps.
TEST(PPDUIOptionSetup, OptionsWithMoreChoicesThanARecordCountsAreRefused) {
  PPDFile ppd = OpenFixturePPD("minimal.ppd");
  ASSERT_TRUE(ppd);
  ppd_option_t* jog = ppdFindOption(ppd.get(), "Jog");
  ASSERT_NE(jog, nullptr);
  {
    // 32767 is the largest signed 16-bit value. The block ends the life of this list before the
    // next one is put on the same option, and the record, declared later, is cleared before the
    // list goes.
    ManyChoices largest(jog, 32767);
    SetUpOption weight(ppd.get(), "Jog");
    EXPECT_TRUE(weight.result);
    EXPECT_EQ(weight.record.numChoices, 32767);
    // The default is the last choice, so the highest possible index has to survive the 16-bit
    // field as well: 32767 choices end at index 32766.
    EXPECT_EQ(weight.record.defIndex, 32766);
    EXPECT_EQ(Text(PPDUIOptionGetDefaultKey(&weight.record)), "W32766");
  }

  // One choice more would wrap to -32768 in a signed 16-bit count.
  ManyChoices tooMany(jog, 32768);
  PPDUIOption option{};
  EXPECT_FALSE(SetupPPDUIOption(&option, ppd.get(), "Jog"));
  // The refusal leaves no choices behind, so this record needs no clearing.
  EXPECT_EQ(option.choices, nullptr);
  EXPECT_EQ(option.numChoices, 0);
  EXPECT_EQ(CreatePPDUIOption(ppd.get(), "Jog"), nullptr);
  // The record of plain C strings has the same limit and has to refuse the same option.
  PPDUIOptionTiny tiny{};
  EXPECT_FALSE(SetupPPDUIOptionTiny(&tiny, ppd.get(), "Jog"));
  EXPECT_EQ(tiny.choices, nullptr);
}

// InputSlot, PageSize and PageRegion need a marked choice; every other
// option takes its default as the current choice.
TEST(PPDUIOptionSetup, MediaOptionsWithNothingMarkedFailButStayComplete) {
  PPDFile ppd = OpenFixturePPD("ppd-lookups.ppd");
  ASSERT_TRUE(ppd);
  for (const char* keyword : {"InputSlot", "PageSize", "PageRegion"}) {
    SCOPED_TRACE(keyword);
    SetUpOption option(ppd.get(), keyword);
    // False does not mean empty here: keyword, choices and indices are filled in, so the caller
    // still has to clear the record.
    EXPECT_FALSE(option.result);
    EXPECT_EQ(Text(option.record.keyword), keyword);
    EXPECT_GT(option.record.numChoices, 0);
    ASSERT_NE(option.record.choices, nullptr);
    // With no mark to go by, the current index falls back to the default one although the setup
    // reports failure.
    EXPECT_EQ(option.record.curIndex, option.record.defIndex);
    // The allocating variant does not hand out the half-successful record: it returns null where
    // the setup in place leaves a usable one.
    EXPECT_EQ(CreatePPDUIOption(ppd.get(), keyword), nullptr);
  }

  // Marking PageRegion unmarks PageSize, so each is marked just before use.
  struct Mark {
    const char* keyword;
    const char* choice;
    // The position of the choice in the PPD's list: Tray2 is the second slot, hence 1, and A4Full
    // the third page size, hence 2.
    SInt16 index;
  } marks[] = {{"InputSlot", "Tray2", 1}, {"PageSize", "A4Full", 2}, {"PageRegion", "A4", 0}};
  for (const Mark& mark : marks) {
    SCOPED_TRACE(mark.keyword);
    ppdMarkOption(ppd.get(), mark.keyword, mark.choice);
    PPDUIOption* option = CreatePPDUIOption(ppd.get(), mark.keyword);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->curIndex, mark.index);
    // A record from the create call is released through the matching delete call, which also takes
    // the null of a failed create.
    DeletePPDUIOption(option);
  }
}

TEST(PPDUIOptionSetup, PageSizeChoicesGetTheirPaperDimensions) {
  PPDFile ppd = OpenFixturePPD("minimal.ppd");
  ASSERT_TRUE(ppd);
  SetUpOption pageSize(ppd.get(), "PageSize");
  EXPECT_FALSE(pageSize.result);  // nothing marked
  ASSERT_EQ(pageSize.record.numChoices, 2);

  // The edges are distances from the lower left corner of the sheet, so top is larger than bottom.
  // With margins of 12 on A4, right is 595 - 12 = 583 and top is 842 - 12 = 830.
  const PPDPaperSize* a4 = pageSize.record.choices[0].paperSize;
  ASSERT_NE(a4, nullptr);
  EXPECT_EQ(a4->width, 595);
  EXPECT_EQ(a4->length, 842);
  EXPECT_EQ(a4->top, 830);
  EXPECT_EQ(a4->left, 12);
  EXPECT_EQ(a4->bottom, 12);
  EXPECT_EQ(a4->right, 583);
  const PPDPaperSize* letter = pageSize.record.choices[1].paperSize;
  ASSERT_NE(letter, nullptr);
  EXPECT_EQ(letter->width, 612);
  EXPECT_EQ(letter->length, 792);

  // Attaching again refills the sizes in place.
  EXPECT_TRUE(SetupPPDPageSize(&pageSize.record, ppd.get()));
  // The address is the one taken before the second call, so pointers to a paper size stay valid
  // when the sizes are attached again.
  EXPECT_EQ(pageSize.record.choices[0].paperSize, a4);
}

TEST(PPDUIOptionSetup, PageSizeCountMismatchAttachesNoSizes) {
  PPDFile ppd = OpenFixturePPD("pagesize-mismatch.ppd");
  ASSERT_TRUE(ppd);
  // Three sizes stand against two choices. This is checked first because the test depends on the
  // fixture having the mismatch.
  ASSERT_EQ(ppd->num_sizes, 3);
  SetUpOption pageSize(ppd.get(), "PageSize");
  ASSERT_EQ(pageSize.record.numChoices, 2);
  // A mismatch attaches nothing at all, not even to the choices that could have been paired, so
  // readers must expect null for every choice of such a record.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(pageSize.record.choices[i].paperSize, nullptr);
  EXPECT_FALSE(SetupPPDPageSize(&pageSize.record, ppd.get()));
}

TEST(PPDUIOptionSetup, PageSizeSizesNeedAPageSizeRecord) {
  PPDFile ppd = OpenFixturePPD("minimal.ppd");
  ASSERT_TRUE(ppd);
  // The equal counts matter: a check of the counts alone would let this record through, so the
  // refusal has to come from the record not being PageSize.
  SetUpOption jog(ppd.get(), "Jog");  // two choices, as many as the sizes
  EXPECT_FALSE(SetupPPDPageSize(&jog.record, ppd.get()));
  EXPECT_EQ(jog.record.choices[0].paperSize, nullptr);
  EXPECT_FALSE(SetupPPDPageSize(nullptr, ppd.get()));
}

TEST(PPDUIOptionSetup, ClearKeepsIndicesAndAllowsANewSetup) {
  PPDFile ppd = OpenFixturePPD("ppd-lookups.ppd");
  ASSERT_TRUE(ppd);
  PPDUIOption option{};
  ASSERT_TRUE(SetupPPDUIOption(&option, ppd.get(), "ZRMediaType"));
  ClearPPDUIOption(&option);
  EXPECT_EQ(option.keyword, nullptr);
  EXPECT_EQ(option.alias, nullptr);
  EXPECT_EQ(option.choices, nullptr);
  // The count outlives the choices, so a cleared record says 3 while its choices pointer is null.
  // Code that walks the choices has to test the pointer and not just the count.
  EXPECT_EQ(option.numChoices, 3);
  EXPECT_EQ(option.defIndex, 2);
  // A cleared record has no choices to look at.
  EXPECT_EQ(PPDUIOptionIndexToKey(&option, 0), nullptr);
  // The default index is still 2 and the count still 3, so a range check would pass; the null
  // pointer is what stops this lookup.
  EXPECT_EQ(PPDUIOptionGetDefaultKey(&option), nullptr);
  EXPECT_EQ(PPDUIOptionKeyToIndex(&option, CFSTR("Plain")), -1);

  // The same record is filled again without being zeroed first. The result is ignored because
  // PageSize has no mark and reports false.
  SetupPPDUIOption(&option, ppd.get(), "PageSize");
  EXPECT_EQ(Text(option.keyword), "PageSize");
  ClearPPDUIOption(&option);
  ClearPPDUIOption(&option);  // twice is harmless
  ClearPPDUIOption(nullptr);
  DeletePPDUIOption(nullptr);
}

TEST(PPDUIOptionCreate, WithCFKeyTakesKeywordsOfAtMost40Bytes) {
  PPDFile ppd = OpenFixturePPD("long-keyword.ppd");
  ASSERT_TRUE(ppd);
  // This keyword has 39 characters and is found. The one below adds two, which makes 41 and takes
  // it over the limit.
  PPDUIOption* longest =
      CreatePPDUIOptionWithCFKey(ppd.get(), CFSTR("ZRSaddleStitchStaplePositionShiftTenths"));
  ASSERT_NE(longest, nullptr);
  EXPECT_EQ(longest->numChoices, 2);
  EXPECT_EQ(longest->defIndex, 0);  // no default line
  DeletePPDUIOption(longest);

  // 41 characters are longer than any main keyword.
  EXPECT_EQ(
      CreatePPDUIOptionWithCFKey(ppd.get(), CFSTR("ZRSaddleStitchStaplePositionShiftTenthsXY")),
      nullptr);
  EXPECT_EQ(CreatePPDUIOptionWithCFKey(ppd.get(), nullptr), nullptr);
}

TEST(PPDUIOptionLookup, KeywordsAndTextsIgnoreCaseAndPreferTheLastChoice) {
  PPDFile ppd = OpenFixturePPD("ppd-lookups.ppd");
  ASSERT_TRUE(ppd);
  SetUpOption pageSize(ppd.get(), "PageSize");
  SetUpOption media(ppd.get(), "ZRMediaType");
  const PPDUIOption* sizes = &pageSize.record;

  EXPECT_EQ(PPDUIOptionKeyToIndex(sizes, CFSTR("a4")), 0);
  // The index is the one in the PPD's order, and the whole keyword has to match: "A4FULL" finds
  // A4Full at 2, not the A4 at 0 it begins with.
  EXPECT_EQ(PPDUIOptionKeyToIndex(sizes, CFSTR("A4FULL")), 2);
  EXPECT_EQ(PPDUIOptionKeyToIndex(sizes, CFSTR("B5")), -1);
  EXPECT_EQ(PPDUIOptionKeyToIndex(sizes, nullptr), -1);
  EXPECT_EQ(Text(PPDUIOptionKeyToAlias(sizes, CFSTR("a4full"))), "A4 (Full Bleed)");
  EXPECT_EQ(PPDUIOptionKeyToAlias(sizes, CFSTR("B5")), nullptr);

  // "Plain Paper" and "plain paper": the later choice wins.
  EXPECT_EQ(Text(PPDUIOptionAliasToKey(&media.record, CFSTR("PLAIN PAPER"))), "Recycled");
  // "Plain" is the keyword of a choice and not its display text. The lookup by text does not fall
  // back to keywords, nor does it accept the beginning of "Plain Paper".
  EXPECT_EQ(PPDUIOptionAliasToKey(&media.record, CFSTR("Plain")), nullptr);
}

TEST(PPDUIOptionLookup, IndexLookupsStayInsideTheChoices) {
  PPDFile ppd = OpenFixturePPD("ppd-lookups.ppd");
  ASSERT_TRUE(ppd);
  SetUpOption media(ppd.get(), "ZRMediaType");
  const PPDUIOption* option = &media.record;

  EXPECT_EQ(Text(PPDUIOptionGetSelfKey(option)), "ZRMediaType");
  EXPECT_EQ(Text(PPDUIOptionGetSelfAlias(option)), "Paper Type");
  EXPECT_EQ(PPDUIOptionGetItemCount(option), 3);
  EXPECT_EQ(PPDUIOptionGetDefaultIndex(option), 2);
  EXPECT_EQ(Text(PPDUIOptionGetDefaultKey(option)), "Thick");
  EXPECT_EQ(Text(PPDUIOptionGetDefaultAlias(option)), "Thick Paper");
  EXPECT_EQ(Text(PPDUIOptionIndexToKey(option, 0)), "Plain");
  EXPECT_EQ(Text(PPDUIOptionIndexToAlias(option, 1)), "plain paper");
  // With three choices the valid indices are 0 to 2, so these are the nearest values outside on
  // both sides.
  for (CFIndex outside : {CFIndex(-1), CFIndex(3)}) {
    EXPECT_EQ(PPDUIOptionIndexToKey(option, outside), nullptr);
    EXPECT_EQ(PPDUIOptionIndexToAlias(option, outside), nullptr);
  }
}

// Pointers come back as null, the count and the default index as 0, and a failed keyword search as
// -1. The 0 for the default index looks like a real first choice, so a caller has to know from
// elsewhere that the record exists.
TEST(PPDUIOptionLookup, NullRecordGivesTheNoneAnswers) {
  EXPECT_EQ(PPDUIOptionGetSelfKey(nullptr), nullptr);
  EXPECT_EQ(PPDUIOptionGetSelfAlias(nullptr), nullptr);
  EXPECT_EQ(PPDUIOptionGetItemCount(nullptr), 0);
  EXPECT_EQ(PPDUIOptionGetDefaultIndex(nullptr), 0);
  EXPECT_EQ(PPDUIOptionGetDefaultKey(nullptr), nullptr);
  EXPECT_EQ(PPDUIOptionGetDefaultAlias(nullptr), nullptr);
  EXPECT_EQ(PPDUIOptionIndexToKey(nullptr, 0), nullptr);
  EXPECT_EQ(PPDUIOptionIndexToAlias(nullptr, 0), nullptr);
  EXPECT_EQ(PPDUIOptionKeyToIndex(nullptr, CFSTR("A4")), -1);
  EXPECT_EQ(PPDUIOptionKeyToAlias(nullptr, CFSTR("A4")), nullptr);
  EXPECT_EQ(PPDUIOptionAliasToKey(nullptr, CFSTR("A4")), nullptr);
}

TEST(PPDUIOptionEncoding, LanguageEncodingNamesAreComparedExactly) {
  PPDFile ppd = OpenFixturePPD("encoding.ppd");
  ASSERT_TRUE(ppd);
  // A value that none of the cases expects, so an encoding left unwritten cannot pass for an
  // answer.
  CFStringEncoding encoding = 99;
  GetCFStringEncodingFromPPD(ppd.get(), &encoding);
  EXPECT_EQ(encoding, kCFStringEncodingUTF8);  // libcups converted the file

  // Names are compared with their case, so "UTF-8" and "UTF8" are known but "utf-8" is not. An
  // unknown name is no error: it gives Mac Roman, just as a missing one does.
  struct Case {
    const char* languageEncoding;
    CFStringEncoding expected;
  } cases[] = {
      {nullptr, kCFStringEncodingMacRoman},
      {"ISOLatin1", kCFStringEncodingISOLatin1},
      {"WindowsANSI", kCFStringEncodingWindowsLatin1},
      {"JIS83-RKSJ", kCFStringEncodingMacJapanese},
      {"UTF-8", kCFStringEncodingUTF8},
      {"UTF8", kCFStringEncodingUTF8},
      {"utf-8", kCFStringEncodingMacRoman},
      {"isolatin1", kCFStringEncodingMacRoman},
      {"MacStandard", kCFStringEncodingMacRoman},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.languageEncoding ? c.languageEncoding : "(none)");
    LanguageEncodingOverride override(ppd.get(), c.languageEncoding);
    encoding = 99;
    GetCFStringEncodingFromPPD(ppd.get(), &encoding);
    EXPECT_EQ(encoding, c.expected);
  }
  encoding = 99;
  // Without a PPD the output is still written, with the same Mac Roman fallback.
  GetCFStringEncodingFromPPD(nullptr, &encoding);
  EXPECT_EQ(encoding, kCFStringEncodingMacRoman);
  // There is nowhere to store an answer, so the call just has to return.
  GetCFStringEncodingFromPPD(ppd.get(), nullptr);
}

TEST(PPDUIOptionEncoding, DisplayTextsDecodeInTheLanguageEncoding) {
  PPDFile ppd = OpenFixturePPD("encoding.ppd");
  ASSERT_TRUE(ppd);
  {
    // Read before the bytes of the option are changed below, while the file still has the UTF-8
    // text that libcups made of it. The block clears the record before the texts are overwritten.
    SetUpOption staple(ppd.get(), "ZRStapleLocation");
    EXPECT_EQ(Text(staple.record.choices[0].alias), "D\u00e9sactiv\u00e9");
  }

  // Raw bytes in the parsed file: 0xE9 is e-acute in ISO 8859-1 and Windows
  // 1252, 0x8E is e-acute in Mac OS Roman.
  ppd_option_t* option = ppdFindOption(ppd.get(), "ZRStapleLocation");
  ASSERT_NE(option, nullptr);
  // The same byte depends on the encoding: 0xE9 is a whole character in Latin-1, but in UTF-8 it
  // opens a sequence of three bytes, and here nothing follows. The "utf-8" case decodes as Mac
  // Roman, because that spelling is not recognised.
  struct Case {
    const char* languageEncoding;
    const char* bytes;
    const char* expected;  // null: does not decode
  } cases[] = {
      {"ISOLatin1", "Agrafe \xE9", "Agrafe \u00e9"},
      {"WindowsANSI", "Agrafe \xE9", "Agrafe \u00e9"},
      {nullptr, "Agrafe \x8E", "Agrafe \u00e9"},
      {"utf-8", "Agrafe \x8E", "Agrafe \u00e9"},
      {"UTF-8", "Agrafe \xE9", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    LanguageEncodingOverride override(ppd.get(), c.languageEncoding);
    // The text fields are fixed arrays inside the parsed option, so the copy has to fit; these
    // strings are 8 bytes and the terminator. They are written before the setup, which is what
    // decodes them.
    std::strcpy(option->text, c.bytes);
    std::strcpy(option->choices[1].text, c.bytes);
    SetUpOption staple(ppd.get(), "ZRStapleLocation");
    // A text that does not decode costs the record its alias but does not fail the setup, so an
    // alias can be null in a record that was read successfully.
    ASSERT_TRUE(staple.result);
    EXPECT_EQ(Text(staple.record.keyword), "ZRStapleLocation");  // keywords stay UTF-8
    if (c.expected == nullptr) {
      EXPECT_EQ(staple.record.alias, nullptr);
      EXPECT_EQ(staple.record.choices[1].alias, nullptr);
      // An undecodable text never matches.
      EXPECT_EQ(PPDUIOptionAliasToKey(&staple.record, CFSTR("Agrafe")), nullptr);
    } else {
      EXPECT_EQ(Text(staple.record.alias), c.expected);
      EXPECT_EQ(Text(staple.record.choices[1].alias), c.expected);
    }
  }
}

// Each PPD encoding decodes as its code table says; a text the encoding
// cannot carry gives no string. ASCII takes the same way through every
// encoding that maps it to itself.
TEST(PPDUIOptionEncoding, StringsDecodeAsTheirEncodingsCodeTable) {
  std::string ascii;
  // Starts at 1 because a zero byte would end the C string, and stops at 0x7F, the last ASCII
  // code, which makes 127 characters.
  for (int byte = 1; byte < 0x80; ++byte) ascii += char(byte);
  EXPECT_EQ(Text(PPDStringCreate(ascii.c_str(), kCFStringEncodingMacRoman)), ascii);
  EXPECT_EQ(Text(PPDStringCreate(ascii.c_str(), kCFStringEncodingUTF8)), ascii);
  EXPECT_EQ(Text(PPDStringCreate(ascii.c_str(), kCFStringEncodingISOLatin1)), ascii);

  const struct {
    const char* text;
    CFStringEncoding encoding;
    const char* expected;  // UTF-8; null: no string
  } cases[] = {
      {"", kCFStringEncodingMacRoman, ""},
      {"Staple", kCFStringEncodingMacJapanese, "Staple"},
      {"Agrafe \xE9", kCFStringEncodingMacRoman, "Agrafe \u00c8"},
      {"Agrafe \x8E", kCFStringEncodingMacRoman, "Agrafe \u00e9"},
      {"D\xC3\xA9sactiv\xC3\xA9", kCFStringEncodingMacRoman, "D\u221a\u00a9sactiv\u221a\u00a9"},
      {"Agrafe \xE9", kCFStringEncodingISOLatin1, "Agrafe \u00e9"},
      {"Agrafe \x8E", kCFStringEncodingISOLatin1, "Agrafe \u008e"},
      {"D\xC3\xA9sactiv\xC3\xA9", kCFStringEncodingISOLatin1, "D\u00c3\u00a9sactiv\u00c3\u00a9"},
      {"Agrafe \xE9", kCFStringEncodingWindowsLatin1, "Agrafe \u00e9"},
      {"Agrafe \x8E", kCFStringEncodingWindowsLatin1, "Agrafe \u017d"},
      {"D\xC3\xA9sactiv\xC3\xA9", kCFStringEncodingMacJapanese, "D\uff83\uff69sactiv\uff83\uff69"},
      {"Agrafe \xE9", kCFStringEncodingMacJapanese, nullptr},  // a lead byte at the end
      {"Agrafe \xE9", kCFStringEncodingASCII, nullptr},
      {"D\xC3\xA9sactiv\xC3\xA9", kCFStringEncodingUTF8, "D\u00e9sactiv\u00e9"},
      {"Agrafe \xE9", kCFStringEncodingUTF8, nullptr},
      {"cut \xC3", kCFStringEncodingUTF8, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " in " << c.encoding);
    Owned<CFStringRef> made = PPDStringCreate(c.text, c.encoding);
    if (c.expected == nullptr) {
      // The streamed text is evaluated just when the check fails, and then made is not null, so
      // Text gets a string to read.
      EXPECT_EQ(made, nullptr) << Text(made);
    } else {
      EXPECT_EQ(Text(made), c.expected);
    }
  }
  // A null text gives no string, unlike the empty text in the table, which gives an empty one.
  EXPECT_EQ(PPDStringCreate(nullptr, kCFStringEncodingUTF8), nullptr);
}

// Display texts are UTF-8: a character cut short at the end is dropped,
// and a text that is not UTF-8 gives the fallback.
TEST(PPDUIOptionEncoding, DisplayStringsAreUTF8OrTheFallback) {
  // The two bad bytes end differently. 0xE9 opens a sequence that is cut off, so it is dropped and
  // "Agrafe " remains; 0x8E can only continue a sequence, so the text is not UTF-8 and the
  // fallback is used. The empty text counts as valid and does not bring in the fallback.
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"", ""},
      {"Staple", "Staple"},
      {"D\xC3\xA9sactiv\xC3\xA9", "D\u00e9sactiv\u00e9"},
      {"cut \xC3", "cut "},
      {"Agrafe \xE9", "Agrafe "},
      {"Agrafe \x8E", "Fallback"},
      {nullptr, "Fallback"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(null)");
    EXPECT_EQ(Text(PPDDisplayStringCreate(c.text, "Fallback")), c.expected);
  }
}

TEST(PPDUIOptionTiny, CopiesThePPDBytes) {
  PPDFile ppd = OpenFixturePPD("options.ppd");
  ASSERT_TRUE(ppd);
  ppdMarkOption(ppd.get(), "ZRPunchHoles", "4Holes");
  // There is no guard object here, so the test clears the record itself once the checks are done.
  PPDUIOptionTiny option{};
  ASSERT_TRUE(SetupPPDUIOptionTiny(&option, ppd.get(), "ZRPunchHoles"));
  EXPECT_STREQ(option.keyword, "ZRPunchHoles");
  EXPECT_STREQ(option.text, "Number of Holes");
  ASSERT_EQ(option.numChoices, 3);
  EXPECT_EQ(option.defIndex, 0);
  // The mark sets the current index here as well: 4Holes is the third choice, hence 2, and the
  // default stays at 0.
  EXPECT_EQ(option.curIndex, 2);
  EXPECT_STREQ(option.choices[1].keyword, "3Holes");
  EXPECT_STREQ(option.choices[1].text, "3 Holes");
  // These choices also point back at their record, so it must not be moved or copied while they
  // are in use.
  EXPECT_EQ(option.choices[1].owner, &option);
  ClearPPDUIOptionTiny(&option);
  EXPECT_EQ(option.choices, nullptr);
  ClearPPDUIOptionTiny(nullptr);
}

TEST(PPDUIOptionTiny, SucceedsWithoutAMarkAndFailsWithoutText) {
  PPDFile ppd = OpenFixturePPD("minimal.ppd");
  ASSERT_TRUE(ppd);
  PPDUIOptionTiny pageSize{};
  // PageSize without a mark succeeds here, whereas the setup of the full record reports false for
  // it; the current index is the default in both.
  EXPECT_TRUE(SetupPPDUIOptionTiny(&pageSize, ppd.get(), "PageSize"));
  EXPECT_EQ(pageSize.curIndex, pageSize.defIndex);
  ClearPPDUIOptionTiny(&pageSize);

  // Empties the option's display text in the parsed PPD. The keyword and choices are still there,
  // so the failure below comes from the missing text.
  ppdFindOption(ppd.get(), "Jog")->text[0] = '\0';
  PPDUIOptionTiny jog{};
  EXPECT_FALSE(SetupPPDUIOptionTiny(&jog, ppd.get(), "Jog"));
  // The failed setup leaves no choices, which is why this record is reused for the next call and
  // not cleared at the end.
  EXPECT_EQ(jog.choices, nullptr);
  EXPECT_FALSE(SetupPPDUIOptionTiny(&jog, ppd.get(), "ZRNoSuchOption"));
}

}  // namespace
