// What makes the window usable from the keyboard and by assistive tools
// whatever a tab holds: mnemonics for labels and buttons that have none, a
// Tab order that runs top to bottom and left to right, accessible names
// from the labels, and accessible descriptions from the reasons a control
// or its items are greyed for.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// The text without its mnemonic marker: "&Print" is "Print", "A && B" is
// "A & B".
QString WithoutMnemonic(const QString& text);

// A plain text (a panel's) as a label or button text: its ampersands are
// shown as they are rather than taken as mnemonic markers.
QString EscapeMnemonics(const QString& text);

// Each label of a form layout below `root` without a buddy gets its row's
// field as one.
void BuddyFormLabels(QWidget* root);

// The letter a text uses as its mnemonic, lower case; empty when none.
QString UsedMnemonicOf(const QString& text);

// The letters that the texts of `widgets` (labels with a buddy, buttons,
// other widgets are passed over) already use as mnemonics, lower case.
QString UsedMnemonics(const QList<QWidget*>& widgets);

// Gives each label with a buddy and each button among `widgets` that has
// no mnemonic the first letter of its text (the start of a word first)
// that `taken` does not hold yet, and adds it to `taken`. A text all of
// whose letters are taken shares its first letter with another control
// (pressing it again moves on, as with any shared key).
void AssignMnemonics(const QList<QWidget*>& widgets, QString* taken);
// The same for a text of its own (a tab's title); a text with a mnemonic
// keeps it, and its letter joins `taken`.
QString WithMnemonic(const QString& text, QString* taken);
// Whether AssignMnemonics would give one of `widgets` a mnemonic: it has
// a letter or digit in its text and no mnemonic.
bool LacksMnemonic(const QList<QWidget*>& widgets);
// Takes the mnemonic out of the texts of the labels with a buddy and the
// buttons among `widgets`, so that AssignMnemonics hands out their letters
// afresh.
void ClearMnemonics(const QList<QWidget*>& widgets);

// The widgets below `root` that Tab stops at, row by row from the top and
// from left to right within a row.
QList<QWidget*> TabStopsByPosition(QWidget* root);

// Every label below `root` that has a buddy gives its text as the buddy's
// accessible name; every control below `root` is described as
// DescribeControl says.
void DescribeControls(QWidget* root);
// A disabled control gets its tool tip (its reasons) as accessible
// description, a pop-up with greyed items their titles and tool tips, and
// every other control none.
void DescribeControl(QWidget* widget);
