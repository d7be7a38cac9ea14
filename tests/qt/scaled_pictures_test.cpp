// The pictures as a scaled screen shows them (run at QT_SCALE_FACTOR 1.5 and 2 as well): drawn at
// the screen's pixels, not a smaller drawing smoothed up.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/app.h"
#include "qt/qt_host.h"
#include "qt/qt_support.h"
#include "ui/tabstrip.h"
#include "windows/main_window.h"

namespace vh::qt {
namespace {

// Pixels where the picture steps from dark to light (or back) to the next pixel across or down:
// a drawing smoothed up to a larger size spreads each step over several pixels and has few.
int edge_pixels(const QImage& picture) {
  const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
  int edges = 0;
  for (int y = 0; y + 1 < grey.height(); ++y)
    for (int x = 0; x + 1 < grey.width(); ++x) {
      const int at = grey.pixelColor(x, y).value();
      if (std::abs(at - grey.pixelColor(x + 1, y).value()) > 128 || std::abs(at - grey.pixelColor(x, y + 1).value()) > 128)
        ++edges;
    }
  return edges;
}

TEST(ScaledPictures, ACrosshairPreviewIsDrawnAtTheScreensPixels) {
  QtHost host{application()};
  App app{host};
  app.start();
  settle();
  Main& m = app.main();
  m.tabstrip.set_tab(3);  // "Game"
  m.game_chkb[9].set_value(1);  // "Use Custom" with the first file, the blaster: its preview shows
  settle();
  auto* preview = qobject_cast<QLabel*>(host.widget(m.game_xhair_image[0]));
  ASSERT_NE(preview, nullptr);
  ASSERT_TRUE(preview->isVisible());
  const qreal ratio = preview->devicePixelRatioF();
  const QSize size = QSize(100, 90) * ratio;

  // The preview as the screen shows it, and the crosshair drawn at that size.
  const QImage shown = preview->grab().toImage();
  ASSERT_EQ(shown.size(), size) << "at a scale of " << ratio;
  const QImage* drawing = host.image("crosshair_blaster", ratio);
  ASSERT_NE(drawing, nullptr);
  ASSERT_EQ(drawing->size(), size);
  EXPECT_GE(edge_pixels(shown), edge_pixels(*drawing)) << "at a scale of " << ratio;

  // The measure tells the two apart: the picture drawn at 100 x 90 and smoothed up has fewer.
  if (ratio > 1) {
    const QImage smoothed = host.image("crosshair_blaster")->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(edge_pixels(smoothed), edge_pixels(*drawing) * 3 / 4);
  }
  m.game_chkb[9].set_value(0);
  settle();
}

}  // namespace
}  // namespace vh::qt
