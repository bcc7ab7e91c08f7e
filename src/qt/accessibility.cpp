#include "qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

#include "app/form1.h"
#include "qt/accessible_board.h"
#include "qt/accessible_window.h"
#include "qt/announcer.h"
#include "qt/board_widget.h"
#include "qt/control_widgets.h"
#include "qt/main_view.h"

namespace view {

namespace {

QString place(int cell) {
  return QStringLiteral("%1行%2列").arg(cell / 4 + 1).arg(cell % 4 + 1);
}

QString rowText(const TForm1& form, int row) {
  const Board& board = form.ShownBoard();
  QString text;
  for (int cell = row * 4; cell < row * 4 + 4; ++cell)
    text += board.Map[cell].No >= 0 ? form.TextMoji[board.Map[cell].No].text : QString();
  return text;
}

QAccessibleInterface* factory(const QString&, QObject* object) {
  if (auto* board = dynamic_cast<BoardWidget*>(object)) return new BoardAccessible(board);
  if (auto* window = dynamic_cast<MainView*>(object)) return new MainWindowAccessible(window);
  if (auto* label = dynamic_cast<LabelWidget*>(object))
    return new QAccessibleWidget(label, QAccessible::StaticText);
  if (auto* picture = dynamic_cast<PictureWidget*>(object))
    return new QAccessibleWidget(picture, QAccessible::Graphic);
  if (auto* announcer = dynamic_cast<Announcer*>(object))
    return new QAccessibleWidget(announcer, QAccessible::AlertMessage);
  return nullptr;
}

}  // namespace

QString cellAccessibleName(const TForm1& form, int cell) {
  const int tile = form.ShownBoard().Map[cell].No;
  return tile >= 0 ? form.TextMoji[tile].text : QStringLiteral("すき間");
}

QString cellAccessibleDescription(const TForm1& form, int cell, bool withGap) {
  // A judged board has no gap left.
  const Board& board = form.ShownBoard();
  const int gap = board.SpaceNo;
  if (!withGap || board.Map[gap].No != -1 || gap == cell) return place(cell);
  return QStringLiteral("%1。すき間は%2").arg(place(cell), place(gap));
}

QString waitingTileAccessibleName(const TForm1& form) {
  return QStringLiteral("待っている駒「%1」").arg(form.TextMoji[form.ShownBoard().OutPanelNo].text);
}

QString judgementAnnouncement(const TForm1& form) {
  QStringList rows;
  for (int row = 0; row < 4; ++row) {
    const QString spelled = rowText(form, row);
    QString line = QStringLiteral("%1行目 %2 %3")
                       .arg(row + 1)
                       .arg(spokenText(form.LblHantei[row]->text), spelled);
    for (int i = 0; i < 4; ++i)
      if (form.Mondai[i] == spelled) line += QLatin1Char(' ') + form.Yomigana[i];
    rows << line;
  }
  return rows.join(QStringLiteral("。"));
}

QString pictureAccessibleName(const QString& image) {
  static const QHash<QString, QString> names{
      {QStringLiteral("title.png"), QStringLiteral("くみならべ")},
      {QStringLiteral("logo.png"), QStringLiteral("四字熟語を横に並べよう")},
      {QStringLiteral("seikai.png"), QStringLiteral("正解")},
      {QStringLiteral("fuseikai.png"), QStringLiteral("残念… 不正解の列があります")},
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

void installAccessibleInterfaces() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(factory);
}

}  // namespace view
