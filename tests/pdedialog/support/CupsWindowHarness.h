// The dialog's windows, as pdedialog opens them, on the private cupsd
// (PrivateServerWindow.h), the user's lpoptions file that their Presets
// menu writes, and the question Print asks on a queue that holds jobs.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "pdedialog/DialogWindows.h"
#include "support/PrivateServerWindow.h"

// Answers the next message box with the button whose text starts with
// `button` (mnemonic left out), after handing its text to `seen`.
inline void AnswerNextMessageBox(const QString& button, QString* seen) {
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, [poll, button, seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll->stop();
    poll->deleteLater();
    *seen = box->text();
    for (QAbstractButton* candidate : box->buttons())
      if (candidate->text().remove('&').startsWith(button)) candidate->click();
  });
  poll->start(10);
}

class CupsWindowTest : public PrivateServerWindowTest {
 protected:
  void TearDown() override {
    windows_.reset();
    PrivateServerWindowTest::TearDown();
  }

  // The windows on `args`, the first one shown and active; null, with a
  // failure, when it does not open.
  DialogWindows* OpenWindows(const std::vector<std::string>& args) {
    WindowOptions options;
    DialogStatus status;
    EXPECT_TRUE(ParseTestWindowOptions(args, &options, &status)) << status.message;
    windows_ = std::make_unique<DialogWindows>(options);
    status = windows_->open();
    EXPECT_TRUE(status.ok()) << status.message;
    if (!status.ok()) return nullptr;
    windows_->window()->show();
    windows_->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(windows_->window()));
    return windows_.get();
  }

  std::string Lpoptions() const {
    std::ifstream in(config_.path() + "/.cups/lpoptions", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::unique_ptr<DialogWindows> windows_;
};
