#pragma once
// Every text of 熟語帳's page, in one place.

#include <QString>
#include <QStringList>

namespace notebook_texts {

inline const QString kCaption = QStringLiteral("熟語帳-くみならべ");
// What the rows of the filter add up to, the columns' own figures: %1 the rows (kFilterRows),
// %2 how many, %3 ◎ and %4 × in real play (the columns), %5 ◎ and %6 × in practice.
inline const QString kProgress = QStringLiteral("%1 %2語：本番 ◎%3回・×%4回、練習 ◎%5回・×%6回");
inline const QStringList kFilterRows = {
    QStringLiteral("出会った"),
    QStringLiteral("間違えたことのある"),
    QStringLiteral("間違えたことのない"),
    QStringLiteral("まだ出会っていない"),
};
inline const QStringList kFilters = {
    QStringLiteral("出会った熟語"),
    QStringLiteral("一度でも間違えた熟語"),
    QStringLiteral("間違えたことのない熟語"),
    QStringLiteral("まだ出会っていない熟語"),
};
inline const QString kFilterLabel = QStringLiteral("表示");
inline const QString kSearchLabel = QStringLiteral("検索（熟語・読み・意味）");
// %1 rows found.
inline const QString kFound = QStringLiteral("%1語");
inline const QString kTableName = QStringLiteral("熟語の一覧");
inline const QStringList kColumns = {
    QStringLiteral("熟語"), QStringLiteral("読み"), QStringLiteral("意味"),
    QStringLiteral("◎"),    QStringLiteral("×"),    QStringLiteral("最後の日"),
};
// Shown in place of the meaning of an idiom not met yet, until the player opens its row.
inline const QString kMeaningKept = QStringLiteral("（Enterかダブルクリックで意味を表示）");
// %1 idiom, %2 reading, %3 ◎ in real play, %4 × in real play, %5 practice counts, %6 meaning.
inline const QString kSpokenRow = QStringLiteral("%1、%2、◎%3回、×%4回%5、%6");
// %1 ◎, %2 × in practice; empty when never practised.
inline const QString kSpokenPractice = QStringLiteral("、練習で◎%1回、×%2回");
inline const QString kSpokenNotMet = QStringLiteral("、まだ出会っていません");
inline const QString kReview = QStringLiteral("復習");
// The pane of the selected idiom. %1 times, %2 ◎, %3 × in real play; %4 %5 %6 in practice.
inline const QString kDetailCounts = QStringLiteral("本番 %1回（◎%2・×%3）　練習 %4回（◎%5・×%6）");
// %1 the first day, %2 the last day and its time.
inline const QString kDetailDays = QStringLiteral("初めて %1　最後 %2");
inline const QString kDetailNotMet = QStringLiteral("まだ出会っていません");
// %1 the box, %2 of how many, %3 the day it is due.
inline const QString kDetailReview = QStringLiteral("復習：%1／%2の箱、%3から");
inline const QString kDetailDueToday = QStringLiteral("復習：%1／%2の箱、今日の復習に出ます");
inline const QString kDetailLearned = QStringLiteral("覚えた：本番で間違えるまで復習に出ません");
inline const QString kDetailNotScheduled = QStringLiteral("復習：まだ予定がありません");
inline const QString kLearned = QStringLiteral("覚えた");
inline const QString kOpenFromResults = QStringLiteral("熟語帳を開く");
inline const QString kDetailName = QStringLiteral("選んだ熟語");
// %1 idioms due for review today.
inline const QString kDue = QStringLiteral("今日の復習 %1語");
inline const QString kNothingDue =
    QStringLiteral("今日の復習はありません。［復習］で苦手な熟語を出します");
inline const QString kNothingToReview = QStringLiteral("復習する熟語はまだありません");

}  // namespace notebook_texts
