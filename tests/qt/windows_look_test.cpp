// The program's own windows on the offscreen platform: hover over frames and the tab controls'
// empty parts, and the About box's separator.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "configfiles/export_c.h"
#include "configfiles/export_s.h"
#include "configfiles/import_dialog.h"
#include "server/mapcycle.h"
#include "server/pb_config.h"
#include "windows/mode_config.h"
#include "qt/qt_host.h"
#include "qt/views/view.h"
#include "qt/widgets.h"
#include "server/server_window.h"
#include "windows/about.h"
#include "windows/main_window.h"
#include "windows/mode_windows.h"

namespace vh::qt {
namespace {

QApplication& application() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// A move of the real pointer, through the window, as the platform delivers it.
void move_over(QWidget* widget, QPoint at) {
  QWidget* window = widget->window();
  QMouseEvent move(QEvent::MouseMove, widget->mapTo(window, QPointF(at)), widget->mapToGlobal(QPointF(at)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window->windowHandle(), &move);
}

// No child there: the container's own area.
bool is_bare(const QWidget* w) { return !w; }

// A point of the widget where the deepest widget under it passes the test.
std::optional<QPoint> point_where(QWidget* widget, const std::function<bool(const QWidget*)>& test) {
  for (int y = 2; y < widget->height() - 2; y += 3)
    for (int x = 2; x < widget->width() - 2; x += 3)
      if (test(widget->childAt(x, y))) return QPoint(x, y);
  return std::nullopt;
}

struct Windows : testing::Test {
  QtHost host{application()};
  App app{host};
  void SetUp() override {
    app.start();
    settle();
  }
  void TearDown() override { settle(); }

  // Shows the window on the given tab, every window's bars on "-" but panel 1 of this one's.
  QWidget* show(SettingsWindow& window, int tab) {
    for (SettingsWindow* w : all())
      if (w != &window && w->visible()) w->switch_to(window);
    window.tabstrip.set_tab(tab);
    settle();
    return host.window(window);
  }
  std::vector<SettingsWindow*> all() {
    return {&app.main(), &app.server(), &app.q4max(), &app.xbattle(), &app.gtr(), &app.ra4()};
  }
  // What panel 1 shows after the move: "-" unchanged, "Variable" the captions are back.
  std::string after_move(SettingsWindow& window, QWidget* widget, QPoint at) {
    window.StatusBar1.set_text(1, "-");
    move_over(widget, at);
    return window.StatusBar1.panel(1).text;
  }
};

TEST_F(Windows, FramesWithoutHandlerLeaveTheBarsOverTheirRowsEmptyArea) {
  struct Case {
    const char* what;
    SettingsWindow* window;
    int tab;
    const ui::Control* frame;
  };
  Server& server = app.server();
  const Case cases[] = {
      {"Voice Chat", &app.main(), 5, &app.main().frame_sound_voice},
      {"User-Defined Variables", &app.main(), 7, &app.main().frame_uv},
      {"Map Settings", &server, 3, &server.rotation.map_settings},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    show(*c.window, c.tab);
    QWidget* frame = host.widget(*c.frame);
    ASSERT_NE(frame, nullptr);
    const auto inner = point_where(frame, is_bare);
    ASSERT_TRUE(inner) << "the frame's rows have an empty part";
    EXPECT_EQ(after_move(*c.window, frame, *inner), "-");
  }
}

TEST_F(Windows, TabControlsResetTheBarsOverTheirEmptyRowAndBottomEdge) {
  struct Case {
    SettingsWindow* window;
    int tab;
    const ui::TabStrip* strip;
  };
  Server& server = app.server();
  const Case cases[] = {
      {&app.main(), 0, &app.main().tabstrip}, {&server, 0, &server.tabstrip}, {&server, 4, &server.tabstrip_pb},
      {&app.q4max(), 0, &app.q4max().tabstrip}, {&app.xbattle(), 0, &app.xbattle().tabstrip},
      {&app.gtr(), 0, &app.gtr().tabstrip}, {&app.ra4(), 0, &app.ra4().tabstrip},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window->name() + " " + c.strip->name());
    show(*c.window, c.tab);
    auto* tabs = qobject_cast<QTabWidget*>(host.widget(*c.strip));
    ASSERT_NE(tabs, nullptr);
    const QRect bar = tabs->tabBar()->geometry();
    const QPoint row(bar.right() + 8, bar.center().y());
    const QPoint bottom(tabs->width() / 2, tabs->height() - 1);
    for (QPoint at : {row, bottom}) {
      ASSERT_LT(at.x(), tabs->width());
      EXPECT_EQ(tabs->childAt(at), nullptr) << "the tab widget's own part";
      EXPECT_EQ(after_move(*c.window, tabs, at), "Variable") << at.x() << "," << at.y();
    }
    EXPECT_EQ(after_move(*c.window, tabs->tabBar(), tabs->tabBar()->tabRect(0).center()), "Variable") << "a caption";
  }
}

TEST_F(Windows, AMoveOverAControlInsideAFrameIsTheControlsOnly) {
  Main& m = app.main();
  show(m, 5);
  QWidget* frame = host.widget(m.frame_sound_voice);
  ASSERT_NE(frame, nullptr);
  for (const ui::Control* c : m.frame_sound_voice.children()) {
    if (c->kind() != ui::Kind::CheckBox) continue;
    QWidget* box = host.widget(*c);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(after_move(m, box, box->rect().center()), "Variable") << c->full_name();
  }
}

// A label's line of text, and the unit right of a field, stand centred on the field of its row.
TEST_F(Windows, ClientLabelsAndUnitsAreCentredOnTheirFields) {
  Main& m = app.main();
  for (int tab : {2, 3}) {
    SCOPED_TRACE(m.tabstrip.page(tab).caption());
    QWidget* window = show(m, tab);
    int pairs = 0;
    for (const ui::Control* c : m.tabstrip.page(tab).children()) {
      if (c->kind() != ui::Kind::Label || c->caption().empty()) continue;
      auto* label = qobject_cast<QLabel*>(host.widget(*c));
      ASSERT_NE(label, nullptr);
      const QRect l(label->mapTo(window, QPoint(0, 0)), label->size());
      // The field of its row: the nearest other control whose height spans the label's top.
      QWidget* field = nullptr;
      int distance = 1 << 20;
      for (const ui::Control* other : m.tabstrip.page(tab).children()) {
        if (other->kind() == ui::Kind::Label || other->kind() == ui::Kind::CheckBox) continue;
        QWidget* w = host.widget(*other);
        if (!w || !w->isVisible()) continue;
        const QRect f(w->mapTo(window, QPoint(0, 0)), w->size());
        if (l.top() < f.top() || l.top() > f.bottom()) continue;
        const int d = std::min(std::abs(f.left() - l.right()), std::abs(l.left() - f.right()));
        if (d < distance) distance = d, field = w;
      }
      if (!field) continue;
      ++pairs;
      const int text_centre = l.top() + label->contentsRect().top() + label->fontMetrics().height() / 2;
      const int field_centre = field->mapTo(window, QPoint(0, 0)).y() + field->height() / 2;
      EXPECT_LE(std::abs(text_centre - field_centre), 1) << c->full_name() << " beside " << field->objectName().toStdString();
    }
    EXPECT_GE(pairs, 5);
  }
}

// The Tab key goes through the Input tab's frames left column first, top to bottom, then the binds.
TEST_F(Windows, InputTabOrderVisitsTheSettingsFramesBeforeTheBinds) {
  Main& m = app.main();
  QWidget* window = show(m, 1);
  std::map<QWidget*, int> group;  // 0 mouse, 1 keys, 2 binds
  const ui::Container* frames[] = {&m.frame_input_mouse, &m.frame_input_keys, &m.binds.frame};
  for (int g = 0; g < 3; ++g)
    for (const ui::Control* c : frames[g]->children())
      if (QWidget* w = host.widget(*c)) group[w] = g;
  std::vector<int> order;
  QWidget* w = window;
  do {
    w = w->nextInFocusChain();
    if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
    for (QWidget* up = w; up && up != window; up = up->parentWidget())
      if (auto it = group.find(up); it != group.end()) {
        order.push_back(it->second);
        break;
      }
  } while (w != window);
  ASSERT_FALSE(order.empty());
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_EQ(order.front(), 0);
  EXPECT_EQ(order.back(), 2);
}

// The widgets the Tab key reaches from the window on, in order, once round.
std::vector<QWidget*> tab_chain(QWidget* window) {
  std::vector<QWidget*> order;
  QWidget* w = window;
  do {
    w = w->nextInFocusChain();
    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) order.push_back(w);
  } while (w != window);
  return order;
}

// The Tab key goes through a file dialog's controls as they stand, the name box above the
// pattern's first.
TEST_F(Windows, FileDialogsTabOrderFollowsTheControlsTopDown) {
  struct Case {
    FileDialog* dialog;
    ui::TextBox* above;
  };
  const Case cases[] = {{&app.export_c(), &app.export_c().config_name}, {&app.mode_cfg(), &app.mode_cfg().mode_name},
                        {&app.export_s(), nullptr}, {&app.mapcycle(), nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog->name());
    c.dialog->show();
    settle();
    std::vector<QWidget*> expected;
    if (c.above) expected.push_back(host.widget(*c.above));
    for (const ui::Control* control : std::initializer_list<const ui::Control*>{&c.dialog->drive, &c.dialog->dir, &c.dialog->name_box, &c.dialog->go, &c.dialog->cancel})
      expected.push_back(host.widget(*control));
    std::vector<QWidget*> order = tab_chain(host.window(*c.dialog));
    ASSERT_GE(order.size(), expected.size());
    order.resize(expected.size());
    EXPECT_EQ(order, expected);
    c.dialog->close();
    settle();
  }
}

// "Generate PB Config >>" comes after the inner page shown, whichever of the pages was made first.
TEST_F(Windows, PunkBusterButtonFollowsTheInnerPageInTabOrder) {
  Server& s = app.server();
  QWidget* window = show(s, 4);
  QWidget* button = host.widget(s.pb_cvars_gen);
  for (int inner : {2, 0, 1}) {
    s.tabstrip_pb.set_tab(inner);
    settle();
    const std::vector<QWidget*> order = tab_chain(window);
    const auto at = std::find(order.begin(), order.end(), button);
    ASSERT_NE(at, order.end());
    int on_page = 0;
    for (auto it = order.begin(); it != order.end(); ++it)
      for (QWidget* up = *it; up; up = up->parentWidget())
        if (up == host.widget(s.tabstrip_pb.page(inner))) {
          ++on_page;
          EXPECT_LT(it, at) << "page " << inner << ": " << (*it)->objectName().toStdString() << " after the button";
          break;
        }
    EXPECT_GT(on_page, 3) << "page " << inner;
  }
}

// Each settings window opens centred on the screen.
TEST_F(Windows, WindowsOpenCentred) {
  for (SettingsWindow* w : all()) {
    QWidget* window = show(*w, 0);
    ASSERT_NE(window, nullptr);
    const QPoint off = window->frameGeometry().center() - window->screen()->availableGeometry().center();
    EXPECT_LE(off.manhattanLength(), 2) << w->name() << " " << off.x() << "," << off.y();
  }
}

// The panels of the lower status bar stand side by side at their widths from the window's left
// edge, none over the next, all inside the window.
TEST_F(Windows, StatusPanelsStandSideBySideAtTheirWidths) {
  for (SettingsWindow* w : all()) {
    QWidget* window = show(*w, 0);
    int right = -1;  // the bar's left edge is the window's
    for (int number = 1; number <= w->StatusBar1.panel_count(); ++number) {
      auto* panel = window->findChild<QLabel*>(QString("StatusBar1_panel(%1)").arg(number));
      ASSERT_NE(panel, nullptr);
      const QRect at(panel->mapTo(window, QPoint(0, 0)), panel->size());
      EXPECT_EQ(at.width(), px(w->StatusBar1.panel(number).width)) << w->name() << " panel " << number;
      EXPECT_EQ(at.left(), right + 1) << w->name() << " panel " << number << " not right after the one before";
      right = at.right();
    }
    EXPECT_LT(right, window->width()) << w->name();
  }
}

// The file dialogs' extension label shows the dialog's font, in line with the name label, its
// text on the name box's middle.
TEST_F(Windows, FileDialogsShowTheExtensionInTheDialogsFontBesideTheNameBox) {
  FileDialog* dialogs[] = {&app.export_c(), &app.export_s(), &app.import_dialog(),
                           &app.mapcycle(), &app.pb_config(), &app.mode_cfg()};
  for (FileDialog* d : dialogs) {
    SCOPED_TRACE(d->name());
    d->show();
    settle();
    QWidget* window = host.window(*d);
    auto* extension = qobject_cast<QLabel*>(host.widget(d->label_extension));
    QWidget* box = host.widget(d->name_box);
    ASSERT_TRUE(extension && box);
    EXPECT_EQ(extension->font(), window->font());
    const int top = extension->mapTo(window, QPoint(0, 0)).y();
    if (auto* name = qobject_cast<QLabel*>(host.widget(d->name_label))) {
      EXPECT_EQ(name->font(), extension->font());
      EXPECT_EQ(name->mapTo(window, QPoint(0, 0)).y(), top);
    }
    const int text_middle = top + extension->contentsRect().top() + extension->fontMetrics().height() / 2;
    EXPECT_LE(std::abs(text_middle - (box->mapTo(window, QPoint(0, 0)).y() + box->height() / 2)), 2);
    d->close();
    settle();
  }
}

TEST_F(Windows, AboutDrawsAWhiteAndAGreyLineOnePixelApart) {
  About about(app);
  host.form_created(about);
  about.load();
  about.show();
  settle();
  QWidget* light = host.widget(about.Line1[0]);
  QWidget* dark = host.widget(about.Line1[1]);
  ASSERT_TRUE(light && dark);
  EXPECT_EQ(light->size(), QSize(370, 1));
  EXPECT_EQ(dark->geometry().topLeft() - light->geometry().topLeft(), QPoint(1, 1));
  const QImage shot = host.window(about)->grab().toImage();
  const QPoint at_light = light->mapTo(host.window(about), QPoint(100, 0));
  const QPoint at_dark = dark->mapTo(host.window(about), QPoint(100, 0));
  const QPalette palette = QApplication::palette();
  EXPECT_EQ(shot.pixelColor(at_light).rgb(), palette.color(QPalette::Light).rgb());
  EXPECT_EQ(shot.pixelColor(at_dark).rgb(), palette.color(QPalette::Dark).rgb());
  EXPECT_NE(palette.color(QPalette::Light), palette.color(QPalette::Dark));
  about.close();
}

}  // namespace
}  // namespace vh::qt
