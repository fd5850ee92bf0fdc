// A panel's view of the PPD's UI constraints and its filtered table.
//
// At creation a panel's constraint list takes in the UIConstraints rows of
// the queue's PPD, read in place (the host keeps the PPD for the panel's
// life), then keeps the rows that name one of its own PPD keywords in a
// filtered block, also read in place, that its view updates evaluate (see
// UIConstraintsUpdate.h).
// At destruction it releases the filtered blocks and then lets go of the
// PPD's rows. The word "Constrainst" in two names is spelled so.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/appkit/NSDisabledReasons.h"
#include "host/cf/CFString.h"
#include "host/print/cups_ppd.h"
#include "pdecore/constraints/UIConstraintsTypes.h"

struct PDEControlData;

// What one evaluation has learnt about one option keyword of its rows (see
// UIConstraintsUpdate.cpp); starts all empty with each evaluation.
// The fields are ordered pointers first, then the numbers and the flags,
// so that the memo of each keyword of a block packs into 64 bytes.
struct UIConstraintsKeywordMemo {
  ppd_option_t* option = nullptr;      // settable PPD option, or null
  const char* duplexChoice = nullptr;  // once duplexResolved
  CFStringRef ticketChoice = nullptr;  // held by the run's ticket cache
  PDEControlData* control = nullptr;   // the panel's control of it, once controlResolved
  // For restrictions of that control: the PPD option of its key (and
  // below, whether the key is a page option), once keyOptionResolved.
  const ppd_option_t* keyOption = nullptr;
  // The job ticket's choice as read in ticket generation `ticketReadIn` of
  // the run (0: not read), lent by the ticket; null when it held none.
  CFStringRef ticket = nullptr;
  uint32_t ticketReadIn = 0;
  int32_t currentChoice = -2;  // number of the current choice
  bool resolved = false;       // nothing stored since it was last resolved
  bool isDuplex = false;
  bool duplexResolved = false;
  bool controlResolved = false;
  bool keyOptionResolved = false;
  bool keyIsPageOption = false;
};
static_assert(sizeof(UIConstraintsKeywordMemo) <= 64);

// The distinct option keywords of a block of rows and the distinct texts of
// their choice1, and for each row the numbers of its option1, option2 and
// choice1 among them. Made once with a filtered block, it lets an
// evaluation resolve each keyword once per run and test a row by comparing
// two numbers. Keywords and texts point into the rows, which must outlive
// it.
class UIConstraintsRowKeywords {
 public:
  // A row's numbers; choice1 is -1 for an empty one.
  struct RowNumbers {
    int32_t option1, option2, choice1;
  };

  static std::unique_ptr<UIConstraintsRowKeywords> Create(const PPDConstraintRows& rows);

  int32_t rowCount() const { return int32_t(rows_.size()); }
  int32_t keywordCount() const { return int32_t(keywords_.size()); }
  const char* keyword(int32_t number) const { return *keywords_[number]; }
  // The keyword as a string, made when first asked for; null when it is
  // not UTF-8.
  CFStringRef keywordString(int32_t number) const;
  // The next keyword that is this one regardless of case, the keywords of
  // one option forming a ring; the keyword itself when it is the only
  // spelling. Worked out when first asked for: stores are rare.
  int32_t nextSpelling(int32_t number) const;
  int32_t option2(int32_t row) const { return rows_[row].option2; }
  const RowNumbers* rowNumbers() const { return rows_.data(); }
  // The number of `text` among the choice1 texts; -2 when no row has it.
  int32_t choiceNumber(std::string_view text) const;

  // The option of keyword `number` in `ppd`, or null; looked up once per
  // PPD. The host keeps a panel's PPD for the panel's whole life.
  ppd_option_t* option(int32_t number, ppd_file_t* ppd) const;
  // The reason that row `row` (`rowData`, one of the rows numbered) records
  // on what it disables: its option1 and choice1, and whether option1 is an
  // installable option of `ppd` (IsInstallableOption). Made once per PPD for
  // each distinct option1 and choice1, since a restriction of every update
  // records it. Lent until the next call.
  const NSDisabledReason& reason(int32_t row, const PPDConstraintRow& rowData,
                                 ppd_file_t* ppd) const;
  // The index of the first choice of row `row`'s option2 in `ppd` whose
  // keyword is exactly `choice2`, the row's choice2, or -1; looked up once
  // per PPD.
  int32_t choice2Index(int32_t row, const char* choice2, ppd_file_t* ppd) const;

  // Row numbers in row order: the rows whose option1 is keyword `number`,
  // and of those the rows whose choice1 is choice `choice`. Sorted out once,
  // when first asked for: an evaluation then goes from one row that may
  // apply to the next without testing the rows between.
  struct RowSpan {
    const int32_t* begin;
    const int32_t* end;
  };
  RowSpan rowsOfOption1(int32_t number) const;
  RowSpan rowsOfChoice1(int32_t number, int32_t choice) const;

  // Room for one memo per keyword, emptied here, for an evaluation of these
  // rows; null while another evaluation holds it. Give it back with
  // releaseMemos.
  UIConstraintsKeywordMemo* takeMemos() const;
  void releaseMemos() const { memosTaken_ = false; }

 private:
  // Numbers for distinct texts, in the order first seen: open addressing in
  // a table that doubles at half full, so numbering a block's rows
  // allocates a few times, not once per text. Texts are not copied.
  class TextNumbers {
   public:
    // The number of `text`, the next one when it is new (`added`).
    int32_t add(std::string_view text, bool* added);
    // The number of `text`, or -1.
    int32_t find(std::string_view text) const;
    int32_t size() const { return count_; }

   private:
    struct Slot {
      std::string_view text;
      uint32_t hash = 0;
      int32_t number = -1;  // -1: free
    };
    size_t slotOf(std::string_view text, uint32_t hash) const;
    std::vector<Slot> slots_;
    int32_t count_ = 0;
  };

  std::vector<const char (*)[41]> keywords_;
  mutable std::vector<Owned<CFStringRef>> strings_;
  mutable std::vector<bool> stringMade_;
  mutable std::vector<int32_t> nextSpellings_;
  TextNumbers choices_;
  std::vector<RowNumbers> rows_;
  // Lets go of what was kept for another PPD than `ppd`: its options, and
  // the choice2 indices and reasons read from them.
  void keepFor(const ppd_file_t* ppd) const;
  // Kept between evaluations: the options of the PPD last asked about (with
  // a flag per keyword whether it was looked up), and the memos' memory.
  mutable const ppd_file_t* optionsOf_ = nullptr;
  mutable std::vector<ppd_option_t*> options_;
  mutable std::vector<bool> optionLookedUp_;
  mutable std::vector<int32_t> choice2Indices_;  // -2: not looked up
  mutable std::vector<int32_t> reasonOfRow_;     // into reasons_; -1: not made
  mutable std::vector<NSDisabledReason> reasons_;
  mutable std::unordered_map<int64_t, int32_t> reasonNumbers_;  // option1, choice1
  mutable std::vector<UIConstraintsKeywordMemo> memos_;
  mutable bool memosTaken_ = false;
  // The rows by option1, in row order within each keyword, from
  // option1Starts_[k] to option1Starts_[k + 1]; the same rows less those
  // without a choice1, by option1 and then choice1, from choiceStarts_[k].
  void sortRows() const;
  mutable std::vector<int32_t> byOption1_;
  mutable std::vector<int32_t> option1Starts_;
  mutable std::vector<int32_t> byChoice1_;
  mutable std::vector<int32_t> choiceStarts_;
};

// The keywords of `rows` when it is a filtered block made from `list`, else
// null. Borrowed: valid until the list's blocks are released.
const UIConstraintsRowKeywords* UIConstraintsFindRowKeywords(const UIConstraintsList* list,
                                                             const PPDConstraintRows* rows);

// Points `list` at the PPD's own constraint rows, which it reads in place
// and never frees. 0, or -50 when either argument is null. A PPD without
// constraints leaves the list as it was.
int32_t UIConstraintsPPDInitializeArgument(ppd_file_t* ppd, UIConstraintsList* list);

// The rows of `list` that name a keyword of `keyTable` (up to its empty
// keyword) on either side, every row of the PPD taking part, in PPD order,
// in a block tracked by a new local control record of the list, together
// with the block's row keywords. The block reads the kept rows in place:
// when they are one run of the PPD's list, that run itself, otherwise a
// pointer to each. Writes the row count through `count`. The block is
// non-null also when it holds no row; null only when `list` is null (count
// untouched) or memory runs out (count 0).
const PPDConstraintRows* CreateUIConstrainstPPDListForEveryUserPaneArgument(
    const PPDKeyTableEntry* keyTable, int32_t* count, UIConstraintsList* list);

// Frees the local control records of `list` together with the filtered
// blocks made for them; the panel's table pointer is dangling afterwards.
// The list's view of the PPD's rows stays. Always 0.
int32_t ReleaseUIConstrainstPPDListForEveryUserPaneArgument(UIConstraintsList* list);

// Lets go of the PPD's rows (the list is empty again). 0, or -50 for a
// null list.
int32_t UIConstraintsPPDFinalize(UIConstraintsList* list);
