#include "pdedialog/KeyboardAccess.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <algorithm>

namespace {

// The position of the mnemonic marker in a Qt text, or -1.
int MnemonicMarker(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return i;
    ++i;  // "&&" is an ampersand
  }
  return -1;
}

// The text of a widget that can carry a mnemonic, else null.
bool MnemonicText(QWidget* widget, QString* text) {
  if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) {
    *text = label->text();
    return true;
  }
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    *text = button->text();
    return true;
  }
  return false;
}

void SetMnemonicText(QWidget* widget, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(widget))
    label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(widget))
    button->setText(text);
}

bool IsControl(QWidget* widget) {
  return qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
         qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QLineEdit*>(widget);
}

// "Title: reason" for each greyed item of the pop-up that says why, a line
// each, written into one string: a long pop-up has hundreds.
QString GreyedItems(QComboBox* combo) {
  auto* model = qobject_cast<QStandardItemModel*>(combo->model());
  QString lines;
  for (int row = 0; model && row < model->rowCount(); ++row) {
    const QStandardItem* item = model->item(row);
    if (item->isEnabled()) continue;
    const QString tip = item->toolTip();
    if (tip.isEmpty()) continue;
    if (!lines.isEmpty()) lines += u'\n';
    lines.append(item->text()).append(u": ").append(tip);
  }
  return lines;
}

}  // namespace

QString WithoutMnemonic(const QString& text) {
  QString plain = text;
  const int marker = MnemonicMarker(plain);
  if (marker >= 0) plain.remove(marker, 1);
  return plain.replace("&&", "&");
}

QString EscapeMnemonics(const QString& text) {
  return QString(text).replace('&', "&&");
}

void BuddyFormLabels(QWidget* root) {
  for (QFormLayout* form : root->findChildren<QFormLayout*>()) {
    for (int row = 0; row < form->rowCount(); ++row) {
      QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
      QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
      auto* text = label ? qobject_cast<QLabel*>(label->widget()) : nullptr;
      if (text && !text->buddy() && field && field->widget()) text->setBuddy(field->widget());
    }
  }
}

QString UsedMnemonicOf(const QString& text) {
  const int marker = MnemonicMarker(text);
  return marker >= 0 ? QString(text[marker + 1].toLower()) : QString();
}

QString UsedMnemonics(const QList<QWidget*>& widgets) {
  QString used;
  for (QWidget* widget : widgets) {
    QString text;
    if (MnemonicText(widget, &text)) used += UsedMnemonicOf(text);
  }
  return used;
}

QString WithMnemonic(const QString& text, QString* taken) {
  if (MnemonicMarker(text) >= 0) {
    *taken += UsedMnemonicOf(text);
    return text;
  }
  auto usable = [&](int i) {
    const QChar c = text[i];
    return c.isLetterOrNumber() && !taken->contains(c.toLower()) && (i == 0 || text[i - 1] != '&');
  };
  auto mark = [&](int i) {
    *taken += text[i].toLower();
    return QString(text).insert(i, '&');
  };
  for (int i = 0; i < text.size(); ++i)
    if ((i == 0 || !text[i - 1].isLetterOrNumber()) && usable(i)) return mark(i);
  for (int i = 0; i < text.size(); ++i)
    if (usable(i)) return mark(i);
  // Every letter is taken: the first is shared, and pressing it again
  // moves on to the next control that has it, as Qt does with a shared key.
  for (int i = 0; i < text.size(); ++i)
    if (text[i].isLetterOrNumber() && (i == 0 || text[i - 1] != '&'))
      return QString(text).insert(i, '&');
  return text;
}

bool LacksMnemonic(const QList<QWidget*>& widgets) {
  for (QWidget* widget : widgets) {
    QString text;
    if (!MnemonicText(widget, &text) || MnemonicMarker(text) >= 0) continue;
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); }))
      return true;
  }
  return false;
}

void ClearMnemonics(const QList<QWidget*>& widgets) {
  for (QWidget* widget : widgets) {
    QString text;
    if (MnemonicText(widget, &text) && MnemonicMarker(text) >= 0)
      SetMnemonicText(widget, EscapeMnemonics(WithoutMnemonic(text)));
  }
}

void AssignMnemonics(const QList<QWidget*>& widgets, QString* taken) {
  // Texts with a mnemonic of their own keep it: their letters go first.
  *taken += UsedMnemonics(widgets);
  struct Pending {
    QWidget* widget;
    QString text;
    int choices;  // letters of the text still free
  };
  std::vector<Pending> pending;
  for (QWidget* widget : widgets) {
    QString text;
    if (!MnemonicText(widget, &text) || text.isEmpty() || MnemonicMarker(text) >= 0) continue;
    QString free;
    for (QChar c : text)
      if (c.isLetterOrNumber() && !taken->contains(c.toLower()) && !free.contains(c.toLower()))
        free += c.toLower();
    pending.push_back({widget, text, static_cast<int>(free.size())});
  }
  // The texts with the fewest free letters choose first, so that a short
  // text is not left without a letter of its own by a long one.
  std::stable_sort(pending.begin(), pending.end(),
                   [](const Pending& a, const Pending& b) { return a.choices < b.choices; });
  for (const Pending& entry : pending)
    SetMnemonicText(entry.widget, WithMnemonic(entry.text, taken));
}

QList<QWidget*> TabStopsByPosition(QWidget* root) {
  struct Stop {
    QWidget* widget;
    QRect rect;  // in root's coordinates
  };
  std::vector<Stop> stops;
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    // A pop-up's list is a window of its own.
    if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() ||
        widget->window() != root->window())
      continue;
    stops.push_back({widget, QRect(widget->mapTo(root, QPoint(0, 0)), widget->size())});
  }
  std::stable_sort(stops.begin(), stops.end(),
                   [](const Stop& a, const Stop& b) { return a.rect.top() < b.rect.top(); });
  // A row: the stops whose middles lie within the height of its first stop.
  QList<QWidget*> ordered;
  for (size_t start = 0; start < stops.size();) {
    size_t end = start + 1;
    while (end < stops.size() && stops[end].rect.center().y() <= stops[start].rect.bottom()) ++end;
    std::stable_sort(stops.begin() + start, stops.begin() + end,
                     [](const Stop& a, const Stop& b) { return a.rect.left() < b.rect.left(); });
    for (size_t i = start; i < end; ++i) ordered << stops[i].widget;
    start = end;
  }
  return ordered;
}

void DescribeControls(QWidget* root) {
  for (QLabel* label : root->findChildren<QLabel*>()) {
    if (!label->buddy()) continue;
    // A label cut to fit keeps its whole text as its own accessible name.
    const QString name = label->accessibleName().isEmpty() ? WithoutMnemonic(label->text())
                                                           : label->accessibleName();
    if (label->buddy()->accessibleName() != name) label->buddy()->setAccessibleName(name);
  }
  for (QWidget* widget : root->findChildren<QWidget*>()) DescribeControl(widget);
}

void DescribeControl(QWidget* widget) {
  if (!IsControl(widget)) return;
  QString description;
  if (!widget->isEnabled())
    description = widget->toolTip();
  else if (auto* combo = qobject_cast<QComboBox*>(widget))
    description = GreyedItems(combo);
  if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}
