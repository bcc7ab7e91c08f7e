#include "qt/accessibility.h"

#include <QHash>

#include "app/form1.h"

namespace view {

QString tileAccessibleName(const TForm1& form, int tile) {
  const QString character = form.TextMoji[tile].text;
  if (form.PanelMoji[tile].y < 0)
    return QStringLiteral("待っている駒「%1」（盤の上）").arg(character);
  for (int cell = 0; cell < 16; ++cell) {
    if (form.Map[cell].No != tile) continue;
    return QStringLiteral("「%1」 %2行%3列").arg(character).arg(cell / 4 + 1).arg(cell % 4 + 1);
  }
  return QStringLiteral("「%1」").arg(character);
}

QString pictureAccessibleName(const QString& image) {
  static const QHash<QString, QString> names{
      {QStringLiteral("title.png"), QStringLiteral("くみならべ")},
      {QStringLiteral("logo.png"), QStringLiteral("四字熟語を横に並べよう")},
      {QStringLiteral("seikai.png"), QStringLiteral("正解")},
      {QStringLiteral("fuseikai.png"), QStringLiteral("不正解")},
      {QStringLiteral("GameClear.png"), QStringLiteral("ゲームクリア")},
      {QStringLiteral("caption_total.png"), QStringLiteral("総手数")},
      {QStringLiteral("caption_record.png"), QStringLiteral("最短記録")}};
  return names.value(image);
}

QString spokenText(const QString& text) {
  if (text == QStringLiteral("◎")) return QStringLiteral("◎ 正解");
  if (text == QStringLiteral("×")) return QStringLiteral("× 不正解");
  return text;
}

}  // namespace view
