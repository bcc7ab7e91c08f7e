#pragma once
// Every text of 熟語帳's page, in one place.

#include <QString>
#include <QStringList>

namespace notebook_texts {

inline const QString kCaption = QStringLiteral("熟語帳-くみならべ");
// %1 idioms in the pool, %2 met, %3 solved at least once, %4 missed at least once.
inline const QString kProgress = QStringLiteral("%1語中 %2語に出会いました（◎ %3語、× %4語）");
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
inline const QString kPractice = QStringLiteral("間違えた熟語を練習");

}  // namespace notebook_texts
