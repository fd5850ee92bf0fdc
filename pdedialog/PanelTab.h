// The tab of one panel: the panel's own toolkit view, mirrored in Qt.
#pragma once

#include <QString>
#include <QWidget>

#include "dialog/explain/Explanations.h"
#include "dialog/opening/PrintDialog.h"
#include "pdedialog/ToolkitSync.h"

class PanelTab : public QWidget {
  Q_OBJECT

 public:
  // `panel` is lent by the dialog and outlives the tab. The widgets take
  // the toolkit's state at the first sync().
  PanelTab(DialogPanel& panel, QWidget* parent = nullptr);

  DialogPanel& panel() const { return panel_; }
  const ToolkitMirror& mirror() const { return mirror_; }
  // The tab's title: the panel's name.
  QString title() const;
  // A name for files: the last part of the panel kind ("Finishing").
  QString fileName() const;

  // The panel is about to be seen: the host tells it (willShow). The
  // window syncs every tab right after, since showing a panel may move the
  // others' stored choices.
  void willShow();
  // The user leaves the panel.
  void shouldHide();
  // The widgets take the toolkit's state; says what that changed.
  MirrorChanges sync();
  // The reasons of the greyed controls and items as their tips (ReasonTips.h).
  void showReasons(const PanelExplanation& explanation, MirrorChanges* changes);

 signals:
  // A user's input went to the panel's toolkit control with `identifier`
  // (its PPD option).
  void userChanged(const QString& identifier);

 private:
  DialogPanel& panel_;
  ToolkitMirror mirror_;
};
