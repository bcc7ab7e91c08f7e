#include "game/schedule.h"

#include <algorithm>

const std::array<QString, kGrades>& gradeNames() {
  static const std::array<QString, kGrades> names{QStringLiteral("初級"), QStringLiteral("中級"),
                                                  QStringLiteral("上級"), QStringLiteral("最上級")};
  return names;
}

QString movesText(int count) {
  return QString::number(count) + kMovesWord;
}

int firstLevel(int kyu) {
  static constexpr int kFirst[kGrades] = {5, 16, 21, 26};
  return kFirst[kyu - 1];
}

int nextLevel(int kyu, int clearedStage, int level) {
  // A resumed record may hold any Level the history can take; advancing never goes past it.
  if (kyu == 1 || clearedStage % 2 == 0) return std::min(level + 1, kMaxLevel);
  return level;
}
