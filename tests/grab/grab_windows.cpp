// Grabs every tab of every window and every dialog to PNG on the offscreen platform, so that a
// change meant to move nothing can be checked pixel by pixel:
//   grab_windows OUT_DIR                 writes OUT_DIR/<window>-<strip>-<tab>.png
//   grab_windows OUT_DIR --compare BASE  also compares with BASE; exit 1 when any differs
// Run both from the same folder: the file dialogs start in the working folder and list it.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/app.h"
#include "configfiles/export_c.h"
#include "configfiles/export_s.h"
#include "configfiles/import_dialog.h"
#include "qt/qt_host.h"
#include "server/mapcycle.h"
#include "server/pb_config.h"
#include "server/server_window.h"
#include "ui/form.h"
#include "ui/tabstrip.h"
#include "windows/about.h"
#include "windows/bob.h"
#include "windows/main_window.h"
#include "windows/mode_config.h"
#include "windows/mode_windows.h"

namespace {

using vh::ui::Control;
using vh::ui::Kind;
using vh::ui::TabStrip;

void settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

bool holds(const vh::ui::Container& container, const Control* wanted) {
  for (const Control* child : container.children()) {
    if (child == wanted) return true;
    if (const auto* inner = dynamic_cast<const vh::ui::Container*>(child); inner && holds(*inner, wanted)) return true;
  }
  return false;
}

// Brings the pages that hold strip to the front, outermost last so nesting of any depth works.
void reveal(const std::vector<TabStrip*>& strips, const TabStrip* strip) {
  for (TabStrip* outer : strips) {
    if (outer == strip) continue;
    for (int t = 0; t < outer->tab_count(); ++t)
      if (holds(outer->page(t), strip)) {
        reveal(strips, outer);
        outer->set_tab(t);
      }
  }
}

struct Grabber {
  vh::qt::QtHost& host;
  QDir out;
  std::vector<QString> names;

  void grab(const vh::ui::Form& form, const QString& name) {
    settle();
    QWidget* window = host.window(form);
    if (!window) return;
    window->grab().toImage().save(out.filePath(name + ".png"));
    names.push_back(name + ".png");
  }

  void grab_form(vh::ui::Form& form) {
    form.show();
    const QString base = QString::fromStdString(form.name());
    std::vector<TabStrip*> strips;
    for (Control* control : form.controls())
      if (control->kind() == Kind::TabStrip) strips.push_back(static_cast<TabStrip*>(control));
    if (strips.empty()) grab(form, base);
    std::map<TabStrip*, int> start;
    for (TabStrip* strip : strips) start[strip] = strip->tab();
    for (TabStrip* strip : strips) {
      reveal(strips, strip);
      for (int t = 0; t < strip->tab_count(); ++t) {
        strip->set_tab(t);
        grab(form, base + "-" + QString::fromStdString(strip->full_name()) + "-" + QString::number(t));
      }
      for (TabStrip* s : strips) s->set_tab(start[s]);
    }
    form.hide();
    settle();
  }
};

int compare(const std::vector<QString>& names, const QDir& out, const QDir& base) {
  int differ = 0;
  for (const QString& name : names) {
    const QImage now(out.filePath(name));
    const QImage before(base.filePath(name));
    if (before.isNull()) {
      std::printf("new      %s\n", qPrintable(name));
      ++differ;
    } else if (now != before) {
      std::printf("differs  %s\n", qPrintable(name));
      ++differ;
    }
  }
  for (const QString& name : base.entryList({"*.png"}, QDir::Files))
    if (std::find(names.begin(), names.end(), name) == names.end()) {
      std::printf("missing  %s\n", qPrintable(name));
      ++differ;
    }
  std::printf("%zu grabs, %d differ\n", names.size(), differ);
  return differ == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--compare")) {
    std::fprintf(stderr, "usage: %s OUT_DIR [--compare BASE_DIR]\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  vh::qt::QtHost host(application);
  vh::App app(host);
  app.start();
  settle();

  QDir().mkpath(argv[1]);
  Grabber grabber{host, QDir(argv[1]), {}};
  std::vector<vh::ui::Form*> forms = {&app.main(), &app.server(), &app.q4max(), &app.xbattle(),
                                      &app.gtr(),  &app.ra4(),    &app.bob()};
  for (vh::ui::Form* form : forms) grabber.grab_form(*form);
  // Dialogs made on demand, shown without their modal loop.
  grabber.grab_form(app.about());
  grabber.grab_form(app.export_c());
  grabber.grab_form(app.export_s());
  grabber.grab_form(app.import_dialog());
  grabber.grab_form(app.mapcycle());
  grabber.grab_form(app.pb_config());
  grabber.grab_form(app.mode_cfg());
  std::printf("%zu grabs in %s\n", grabber.names.size(), argv[1]);
  return argc == 4 ? compare(grabber.names, QDir(argv[1]), QDir(argv[3])) : 0;
}
