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

// Results table.
inline const QString kKaiden = QStringLiteral("免許皆伝");
inline const QString kSotesu = QStringLiteral("総手数");
inline const QString kSaitan = QStringLiteral("最短記録");
inline const QString kMitatsu = QStringLiteral("未達");
inline const QString kNoValue = QStringLiteral("-");

// Files.
inline const QString kDataFolder = QStringLiteral("Data/");
inline const QString kHelpFile = QStringLiteral("help.txt");
inline const QString kTemplateFile = QStringLiteral("tuikamondai.txt");
inline const QString kTuikaMondaiFile = QStringLiteral("NewTuikamondai.txt");
inline const QString kAboutPage = QStringLiteral("about.html");

// The setting that holds the maker's web page.
inline const QString kMakerUrlKey = QStringLiteral("makerUrl");

}  // namespace form2_texts
