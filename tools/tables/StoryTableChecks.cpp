// Checks of the story tables: door riddles, diary pages and proverbs.
#include <set>

#include "tools/tables/TableChecks.h"

namespace Quillmere::tools {

namespace {

// True for floor 0 and for each fifth floor counted from one: 4, 9, 14 and so on up to 44. Floor
// 49 would fit the pattern, since 50 divides by 5, but the limit of 45 leaves it out.
bool HasDiaryPage(int floor) { return floor == 0 || ((floor + 1) % 5 == 0 && floor < 45); }

}  // namespace

void CheckStoryTables(const ShippedTables& tables, Report& report) {
  const std::string puzzles = "Data/PuzzleDatas.json";
  if (tables.puzzles.empty()) report.Error(puzzles, "/Items", "no puzzles");
  for (size_t i = 0; i < tables.puzzles.size(); ++i) {
    const Puzzle& p = tables.puzzles[i];
    // The id must equal the row's position. The player record check relies on this when it accepts
    // any id below the puzzle count.
    if (p.puzzleId != static_cast<int>(i)) report.Error(puzzles, ItemPointer(i, "puzzleId"), "ids must run 0 to count - 1 in order");
    if (p.question.empty()) report.Error(puzzles, ItemPointer(i, "question"), "empty question");
    // Equal texts collapse in the set, so a wrong choice that repeats the answer leaves two
    // entries and is reported.
    std::set<std::string> choices{p.answer, p.confusion_1, p.confusion_2};
    if (choices.size() != 3 || choices.count(""))
      report.Error(puzzles, ItemPointer(i), "the answer and both wrong choices must be three distinct texts");
  }

  const std::string diary = "Data/DiaryData.json";
  std::set<int> pages;
  for (size_t i = 0; i < tables.diaries.size(); ++i) {
    const DiaryModel& d = tables.diaries[i];
    // Only pages on a diary floor enter the set, and a second page for a floor is reported at the
    // later row.
    if (!HasDiaryPage(d.triggeredLevel)) report.Error(diary, ItemPointer(i, "triggeredLevel"), "not a diary floor");
    else if (!pages.insert(d.triggeredLevel).second) report.Error(diary, ItemPointer(i, "triggeredLevel"), "a second page for the floor");
    if (d.diaryEN.empty() || d.diaryCH.empty()) report.Error(diary, ItemPointer(i), "a page needs both texts");
  }
  // The reverse direction: of the floors 0 to 50, the ten that HasDiaryPage names must each have
  // been seen above. An empty diary table therefore brings ten errors.
  for (int floor = 0; floor < ShippedTables::kFloorCount; ++floor)
    if (HasDiaryPage(floor) && !pages.count(floor))
      report.Error(diary, "/Items", "no page for diary floor " + std::to_string(floor));

  const std::string proverbs = "Data/VyrSentenceAndPoemData.json";
  if (tables.proverbs.empty()) report.Error(proverbs, "/Items", "no proverbs");
  for (size_t i = 0; i < tables.proverbs.size(); ++i)
    if (tables.proverbs[i].sapEN.empty() || tables.proverbs[i].sapCH.empty())
      report.Error(proverbs, ItemPointer(i), "a proverb needs both texts");
}

}  // namespace Quillmere::tools
