#pragma once
#include <string>

// A diary page of "DiaryData.json": the floor it belongs to and its text in both languages.
struct DiaryModel {
  int triggeredLevel = 0;
  std::string diaryEN;
  std::string diaryCH;

  DiaryModel() = default;
  DiaryModel(int level, std::string en, std::string ch) : triggeredLevel(level), diaryEN(std::move(en)), diaryCH(std::move(ch)) {}

  template <class V> void Fields(V& v) {
    v("triggeredLevel", triggeredLevel);
    v("diaryEN", diaryEN);
    v("diaryCH", diaryCH);
  }
};
