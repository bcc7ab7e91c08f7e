#pragma once
// Every text and file name of the secondary window, in one place.

#include <QString>

namespace form2_texts {

inline const QString kDesignCaption = QStringLiteral("Form2");
inline const QString kHelpCaption = QStringLiteral("操作方法-くみならべ");
inline const QString kSeisekiCaption = QStringLiteral("成績-くみならべ");
inline const QString kTuikaCaption = QStringLiteral("問題の追加-くみならべ");
inline const QString kOK = QStringLiteral("OK");
inline const QString kCancel = QStringLiteral("キャンセル");

inline const QString kNoFile = QStringLiteral("ファイルがありません。");
inline const QString kReadFailed = QStringLiteral("ファイルを読み込めませんでした。");
inline const QString kSaveFailed = QStringLiteral("保存できませんでした。");
inline const QString kAskSave = QStringLiteral("追加した問題を保存しますか?");
inline const QString kConnectFailed = QStringLiteral("作者サイトへの接続に失敗しました。");
// %1 the character, %2 its code point (U+XXXX), for characters that look blank or alike.
inline const QString kUnencodable = QStringLiteral(
    "保存できませんでした。\n"
    "「%1」（%2）はこのファイルに保存できない文字です。\n"
    "ほかの文字に書き換えてから、もう一度［OK］を押してください。");

// What OK says when the game would not take every group of the player's file as it stands.
// %1 a line number, %2 the idiom the note is about (or the line's text when it names none); the
// lists stop after kTuikaListedNotes notes each.
inline const QString kTuikaOffered =
    QStringLiteral("このまま保存すると、出題される追加問題は%1問です。");
inline const QString kTuikaOutOfStepHeading =
    QStringLiteral("組がずれているようです（1組は熟語・意味・読みの3行です）：");
inline const QString kTuikaMeaningLikeIdiom =
    QStringLiteral("%1行目「%2」：意味の行が熟語のようです");
inline const QString kTuikaReadingWithKanji =
    QStringLiteral("%1行目「%2」：読みの行に漢字があります");
inline const QString kTuikaDroppedHeading = QStringLiteral("出題されない組：");
inline const QString kTuikaNotFourCharacters = QStringLiteral("%1行目「%2」：4文字ではありません");
inline const QString kTuikaNotKanji = QStringLiteral("%1行目「%2」：漢字だけではありません");
inline const QString kTuikaBlank = QStringLiteral("%1行目「%2」：前後に空白があります");
inline const QString kTuikaShifted = QStringLiteral("%1行目「%2」：熟語が1行ずれています");
inline const QString kTuikaBuiltIn = QStringLiteral("%1行目「%2」：もとからある問題と同じです");
inline const QString kTuikaRepeated = QStringLiteral("%1行目「%2」：前にある組と同じ熟語です");
inline const QString kTuikaCutShort = QStringLiteral("%1行目「%2」：最後の組が3行そろっていません");
inline const QString kTuikaMoreNotes = QStringLiteral("ほか%1件");
inline const QString kTuikaAskSaveAnyway =
    QStringLiteral("このまま保存しますか?\n［いいえ］を押すと編集に戻ります。");
inline constexpr int kTuikaListedNotes = 8;

// Results table.
inline const QString kKaiden = QStringLiteral("免許皆伝");
inline const QString kSotesu = QStringLiteral("総手数");
inline const QString kSaitan = QStringLiteral("最短記録");
inline const QString kMitatsu = QStringLiteral("未達");
inline const QString kNoValue = QStringLiteral("-");

// Files.
inline const QString kDataFolder = QStringLiteral("Data/");
inline const QString kJukugoFile = QStringLiteral("jukugo.txt");
inline const QString kHelpFile = QStringLiteral("help.txt");
inline const QString kTemplateFile = QStringLiteral("tuikamondai.txt");
inline const QString kTuikaMondaiFile = QStringLiteral("NewTuikamondai.txt");
inline const QString kAboutPage = QStringLiteral("about.html");

// The setting that holds the maker's web page.
inline const QString kMakerUrlKey = QStringLiteral("makerUrl");

}  // namespace form2_texts
