/*
 * Builds the print objects around one PPD, then loads the plug-in bundles and keeps the panels
 * their factories make. The constructor fills the session, settings and page format and hands them
 * to the callback object; LoadPanels passes that callback to each factory and, after the last
 * bundle, loads the views and finds their value controls. SetPaper keeps page format, destination
 * paper and the marked PageSize on one size.
 */
#include "dialog/opening/PrintDialog.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iostream>

#include "dialog/conflicts/ConflictAnswers.h"
#include "dialog/explain/KeptTicket.h"
#include "dialog/options/ChoicesInForce.h"
#include "host/foundation/NSBundle.h"

namespace fs = std::filesystem;

namespace {

Owned<PMPaper> CreatePaper(const ppd_size_t* size) {
  if (!size) return nullptr;
  Owned<CFStringRef> name = CFStringCreateWithUTF8(size->name);
  // PMRect runs top, left, bottom, right, so the length comes first: a size 612 points wide and
  // 792 long gives {0, 0, 792, 612}.
  return PMHostCreatePaper(name, PMRect{0, 0, size->length, size->width});
}

// The PPD's default page size: the marked PageSize, else its first size.
ppd_size_t* DefaultPageSize(ppd_file_t* ppd) {
  ppd_size_t* size = ppdPageSize(ppd, nullptr);
  if (!size && ppd && ppd->num_sizes > 0) size = &ppd->sizes[0];
  return size;
}

std::vector<fs::path> PluginBundles(const fs::path& dir, std::error_code* error) {
  std::vector<fs::path> bundles;
  // A folder that cannot be opened gives no entries and leaves the reason in `error`.
  for (const fs::directory_entry& entry : fs::directory_iterator(dir, *error)) {
    if (entry.path().extension() == ".plugin") bundles.push_back(entry.path());
  }
  // Directory order is unspecified; sorting gives the panels the same order on each run.
  std::sort(bundles.begin(), bundles.end());
  return bundles;
}

// Said in the name of whichever front end runs the dialog.
void SkipBundle(const fs::path& path, const char* why) {
  std::cerr << program_invocation_short_name << ": skipping plug-in " << path.string() << ": "
            << why << "\n";
}

}  // namespace

PrintDialog::PrintDialog(PPDHandle ppd, Owned<PMPrintSettings> settings,
                         const std::optional<std::string>& printerID)
    : ppd_(std::move(ppd)),
      printerID_(printerID),
      session_(PMHostCreateSession()),
      settings_(std::move(settings)),
      callback_(PDEHostCallback::create()) {
  if (printerID_) {
    Owned<CFStringRef> id = CFStringCreateWithUTF8(*printerID_);
    PMHostSessionSetCurrentPrinter(session_, PMHostCreatePrinter(id));
  }
  PMHostSessionSetPPD(session_, ppd_.get());
  Owned<PMPaper> paper = CreatePaper(DefaultPageSize(ppd_.get()));
  pageFormat_ = PMHostCreatePageFormat(paper, kPMPortrait);
  PMHostPrintSettingsSetDestinationPaper(settings_, paper);

  callback_->setPrintSession(session_);
  callback_->setPrintSettings(settings_);
  callback_->setPageFormat(pageFormat_);
  callback_->setPPDFile(ppd_.get());
}

PrintDialog::~PrintDialog() {
  // Panels borrow the callback, the print objects and the PPD: they go first.
  panels_.clear();
  factories_.clear();
  // The page format, settings, session and PPD follow after this body, as members go in reverse
  // order of declaration.
  callback_.reset();
}

ppd_option_t* PrintDialog::FindOption(const std::string& name) {
  // A name the PPD lacks stays as a null entry and is not looked up again. Keys are
  // case-sensitive, so "pagesize" and "PageSize" take two entries with the same option.
  auto [found, added] = foundOptions_.try_emplace(name, nullptr);
  if (added) found->second = ppdFindOption(ppd_.get(), name.c_str());
  return found->second;
}

ConflictAnswers& PrintDialog::conflictAnswers() {
  if (!conflictAnswers_) conflictAnswers_ = std::make_unique<ConflictAnswers>(ppd_.get());
  return *conflictAnswers_;
}

KeptTicket& PrintDialog::keptTicket() {
  if (!keptTicket_) keptTicket_ = std::make_unique<KeptTicket>(printerID_);
  return *keptTicket_;
}

KeptChoicesInForce& PrintDialog::keptChoicesInForce() {
  if (!keptChoicesInForce_) keptChoicesInForce_ = std::make_unique<KeptChoicesInForce>();
  return *keptChoicesInForce_;
}

DialogStatus PrintDialog::LoadPanels(const std::string& pluginDir) {
  std::error_code error;
  std::vector<fs::path> bundles = PluginBundles(pluginDir, &error);
  // A folder that is not there is a mistyped name; one that is there but
  // cannot be read is a fault of the system.
  if (error == std::errc::no_such_file_or_directory)
    return DialogStatus::Refused("plug-in folder " + pluginDir + " does not exist");
  if (error == std::errc::not_a_directory)
    return DialogStatus::Refused("plug-in folder " + pluginDir + " is not a folder");
  if (error)
    return DialogStatus::Failed("cannot read plug-in folder " + pluginDir + ": " + error.message());
  // Tested after the errors, since an unreadable folder gives an empty list too.
  if (bundles.empty())
    return DialogStatus::Refused("plug-in folder " + pluginDir + " holds no plug-in (*.plugin)");

  for (const fs::path& path : bundles) {
    Owned<CFStringRef> bundlePath = CFStringCreateWithUTF8(path.string());
    NSBundle* bundle = NSBundle::bundleWithPath(bundlePath);
    if (!bundle) {
      SkipBundle(path, "no readable Info.plist");
      continue;
    }
    if (!bundle->load()) {
      SkipBundle(path, "its executable does not load");
      continue;
    }
    Owned<NSObject*> principal = bundle->createPrincipalObject();
    auto* factory = dynamic_cast<PDEPlugIn*>(principal.get());
    if (!factory) {
      SkipBundle(path, "its principal class is not a panel factory");
      continue;
    }
    // `principal` lasts only for this pass; this reference keeps the factory for as long as its
    // panels are in use.
    factories_.push_back(Owned<PDEPlugIn*>::retain(factory));
    factory->initWithBundle(bundle);

    Owned<CFArrayRef> panels = factory->PDEPanelsForType(kGeneralPrintDialogTypeIDStr, callback_);
    for (CFIndex i = 0; i < CFArrayGetCount(panels); ++i) {
      auto* panel =
          dynamic_cast<PDEPanel*>(const_cast<NSObject*>(CFArrayGetValueAtIndex(panels, i)));
      // Objects of another class are passed over. The view and its controls stay empty until the
      // loop below.
      if (panel) panels_.push_back({Owned<PDEPanel*>::retain(panel), nullptr, {}});
    }
  }
  for (DialogPanel& entry : panels_) {
    entry.view = entry.panel->panelView();
    entry.valueControls = FindValueControls(ppd(), entry.view);
  }
  hostShownOptions_.reset();  // the panels claim some of them
  // Also reached when every bundle was skipped: the dialog then has no panels.
  return DialogStatus::Success();
}

// `size` must not be null, as its name is read for the mark; SetDocumentPaper refuses an unknown
// paper before it calls this.
void PrintDialog::SetPaper(ppd_size_t* size) {
  Owned<PMPaper> paper = CreatePaper(size);
  PMHostPageFormatSetPaper(pageFormat_, paper);
  PMHostPrintSettingsSetDestinationPaper(settings_, paper);
  ppdMarkOption(ppd_.get(), "PageSize", size->name);
}
