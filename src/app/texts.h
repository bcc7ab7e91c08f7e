/*
 * Supplies the window's Japanese wording as inline QString constants, so the source files that
 * include it share one object per text. A text that contains %1 is a template: its user must fill
 * the mark with arg(), with a folder in some messages and a file name in others, or the player
 * sees a bare %1. stageCaption fills its own. The longer messages separate their sentences with
 * \r.
 */
#pragma once
// Every text the main window shows or asks, in one place.

#include <QString>

namespace texts {

inline const QString kCaption = QStringLiteral("くみならべ");
inline const QString kHelpArrange = QStringLiteral("[4個の四字熟語を横書きに揃えます]");
// The same, while the question on the board is a review from 熟語帳.
inline const QString kHelpReview =
    QStringLiteral("[復習：間違えた熟語の問題です。横書きに揃えます]");
// Differs from kHelpArrange only by the 。 before the closing bracket. The two are separate
// strings, so a change of wording has to be made in both.
inline const QString kHelpArrangeResumed = QStringLiteral("[4個の四字熟語を横書きに揃えます。]");
inline const QString kHelpPressShutudai = QStringLiteral("[出題]ボタンをクリックすれば始まります");
inline const QString kHelpPressShutudaiResumed =
    QStringLiteral("[出題]ボタンをクリックすれば始まります。");
inline const QString kHelpPractice =
    QStringLiteral("[100手以下で問題の希望手数を入力すれば始まります。]");
inline const QString kHelpReplaying = QStringLiteral("正解例を再生しています・・・");
inline const QString kHelpChooseGrade =
    QStringLiteral("レベルを選んで[出題]ボタンをクリックすれば始まります。");
inline const QString kBadPracticeCount =
    QStringLiteral("100手以下で半角数字だけを入力してください。");
inline const QString kAskResume = QStringLiteral("前回の続きからゲームを始めますか？");
inline const QString kMarkRight = QStringLiteral("◎");
inline const QString kMarkWrong = QStringLiteral("×");
inline const QString kSaveFailed = QStringLiteral(
    "ゲームの記録を保存できませんでした。\r保存先のフォルダー：%1\rゲームはこのまま続けられます。");
inline const QString kDataFolderInUse = QStringLiteral(
    "くみならべがもう起動していますが、応答がありません。\rゲームの記録のフォルダーが使用中です："
    "%1\r終了します。");
// The compiler joins adjacent literals, so the % that ends one piece and the 1 that starts the
// next still form the %1 mark.
inline const QString kJukugoMissing = QStringLiteral(
    "問題ファイル「%"
    "1」を読み込めませんでした。\r四字熟語が4個以上入っているか確かめてください。\r終了します。");
inline const QString kNotebookSetAside = QStringLiteral(
    "熟語帳のファイルが壊れていたので、「%1」と名前を変えて残しました。\r新しい熟語帳を始めます。");
inline const QString kNotebookUnusable = QStringLiteral(
    "熟語帳のファイル「%1」を読み込めませんでした。\r今回のゲームの記録は熟語帳に残りません。");
inline const QString kNotebookSaveFailed = QStringLiteral(
    "熟語帳を保存できませんでした。\r保存先のフォルダー：%1\rゲームはこのまま続けられます。");

// stageCaption(3) gives 第3問; the number is not checked against any range.
inline QString stageCaption(int stage) {
  return QStringLiteral("第%1問").arg(stage);
}

}  // namespace texts
