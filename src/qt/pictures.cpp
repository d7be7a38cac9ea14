/*
 * Draws every picture by code with QPainter. A crosshair preview is a black 100 x 90 picture with
 * up to two white strokes drawn in row order around its centre, each taken from a row of
 * kDrawings. The icon is a rounded square with an orange ring, a cross and a dot, drawn on a
 * 48-unit square that is scaled to the size asked. register_pictures gives the host one drawing
 * per name, and the host calls it with the showing window's device pixel ratio.
 */
#include "qt/pictures.h"

#include <QPainter>
#include <QPixmap>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "qt/qt_host.h"

namespace vh::qt {

namespace {

// None draws nothing. A row that gives one stroke leaves its second stroke at this default.
enum class Mark { None, Dot, Ring, Cross, Diagonal, Square, Diamond, Brackets, Triangle };

// One mark around the centre: reach is its outer extent, gap the empty radius of a cross.
struct Stroke {
  Mark mark = Mark::None;
  // In Qt's pixels of the 100 x 90 picture, before any ratio scaling.
  int reach = 0;
  int gap = 0;
};

struct Crosshair {
  const char* file;  // the crosshair file: gfx/guis/crosshairs/crosshair_<file>.tga
  std::array<Stroke, 2> strokes;
};

// One row per crosshair file of the base game.
constexpr Crosshair kDrawings[] = {
    {"blaster", {{{Mark::Dot, 2}, {Mark::Ring, 10}}}},
    {"grenadelauncher", {{{Mark::Ring, 12}, {Mark::Cross, 20, 12}}}},
    {"lightninggun", {{{Mark::Diagonal, 12, 4}, {Mark::Dot, 2}}}},
    {"machinegun", {{{Mark::Cross, 12, 4}}}},
    {"nailgun", {{{Mark::Brackets, 12}, {Mark::Dot, 2}}}},
    {"railgun", {{{Mark::Ring, 18}, {Mark::Ring, 6}}}},
    {"rocketlauncher", {{{Mark::Triangle, 14}, {Mark::Dot, 2}}}},
    {"shotgun", {{{Mark::Square, 14}, {Mark::Dot, 2}}}},
    {"q3_1", {{{Mark::Cross, 10, 0}}}},
    {"q3_2", {{{Mark::Cross, 14, 5}}}},
    {"q3_3", {{{Mark::Diagonal, 10, 0}}}},
    {"q3_4", {{{Mark::Dot, 3}}}},
    {"q3_5", {{{Mark::Ring, 8}}}},
    {"q3_6", {{{Mark::Diamond, 10}}}},
    {"q3_7", {{{Mark::Cross, 14, 4}, {Mark::Dot, 1}}}},
    {"q3_8", {{{Mark::Square, 8}}}},
    {"q3_9", {{{Mark::Diagonal, 14, 5}, {Mark::Ring, 5}}}},
    {"q3_10", {{{Mark::Cross, 16, 0}, {Mark::Ring, 10}}}},
};

constexpr int kWidth = 100;
constexpr int kHeight = 90;

// Four arms from gap to reach, turned by angle degrees.
void arms(QPainter& painter, const Stroke& s, double angle) {
  for (int quarter = 0; quarter < 4; ++quarter) {
    // The four arms are 90 degrees apart from the start angle. For the lightninggun row (Diagonal,
    // angle 45) the arms point at 45, 135, 225 and 315 degrees, from radius 4 out to 12.
    const double a = (angle + 90.0 * quarter) * M_PI / 180.0;
    painter.drawLine(QPointF(s.gap * std::cos(a), s.gap * std::sin(a)), QPointF(s.reach * std::cos(a), s.reach * std::sin(a)));
  }
}

void draw(QPainter& painter, const Stroke& s) {
  const double r = s.reach;
  switch (s.mark) {
    case Mark::None: break;
    case Mark::Dot:
      // The dot is filled in the pen's colour. The brush is reset afterwards so that a ring or
      // square drawn later stays an outline.
      painter.setBrush(painter.pen().color());
      painter.drawEllipse(QPointF(0, 0), r, r);
      painter.setBrush(Qt::NoBrush);
      break;
    case Mark::Ring: painter.drawEllipse(QPointF(0, 0), r, r); break;
    case Mark::Cross: arms(painter, s, 0); break;
    case Mark::Diagonal: arms(painter, s, 45); break;
    case Mark::Square: painter.drawRect(QRectF(-r, -r, 2 * r, 2 * r)); break;
    case Mark::Diamond: painter.drawPolygon(QPolygonF({{0, -r}, {r, 0}, {0, r}, {-r, 0}})); break;
    case Mark::Brackets:
      for (const QPointF corner : {QPointF(-1, -1), QPointF(1, -1), QPointF(1, 1), QPointF(-1, 1)}) {
        const QPointF at = corner * r;
        // Each bracket is an L at a corner (±r, ±r) with two legs r/2 long pointing inward. For
        // corner (-1, -1) with r = 12, it runs (-12, -6) → (-12, -12) → (-6, -12).
        painter.drawPolyline(QPolygonF({at - QPointF(0, corner.y() * r / 2), at, at - QPointF(corner.x() * r / 2, 0)}));
      }
      break;
    case Mark::Triangle:
      // The corners lie on the circle of radius r, with 0.866 ≈ sin 60°, so the triangle is
      // equilateral with its point up (y grows downward).
      painter.drawPolygon(QPolygonF({{0, -r}, {r * 0.866, r / 2}, {-r * 0.866, r / 2}}));
      break;
  }
}

// Drawn at the device pixel ratio of the window that shows it: sharp on a scaled screen.
QImage crosshair_picture(const Crosshair& crosshair, qreal ratio) {
  // The size is in device pixels, so at ratio 2 the image is 200 x 180. The ratio set next keeps
  // painting in the 100 x 90 logical units.
  QImage image(QSize(kWidth, kHeight) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Moves the origin to the centre (50, 45), so that each stroke is drawn around 0, 0.
  painter.translate(kWidth / 2.0, kHeight / 2.0);
  painter.setPen(QPen(Qt::white, 2));
  for (const Stroke& stroke : crosshair.strokes) draw(painter, stroke);
  return image;
}

}  // namespace

QImage program_icon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // At size 16 the scale is 1/3, so pen widths shrink with it.
  painter.scale(size / 48.0, size / 48.0);  // drawn on a 48-unit square at any size
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(40, 52, 72));
  painter.drawRoundedRect(QRectF(1, 1, 46, 46), 8, 8);
  painter.translate(24, 24);
  painter.setPen(QPen(QColor(240, 160, 40), 3));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(0, 0), 13, 13);
  painter.setPen(QPen(Qt::white, 2));
  draw(painter, {Mark::Cross, 19, 6});
  draw(painter, {Mark::Dot, 2});
  return image;
}

QIcon program_icons() {
  QIcon icon;
  for (const int size : kProgramIconSizes) icon.addPixmap(QPixmap::fromImage(program_icon(size)));
  return icon;
}

void register_pictures(QtHost& host) {
  for (const Crosshair& c : kDrawings)
    host.register_image(std::string("crosshair_") + c.file, [&c](qreal ratio) { return crosshair_picture(c, ratio); });
  host.register_image("program_icon", std::function<QImage(qreal)>([](qreal ratio) {
                        // Drawn at 48 times the ratio and marked with that ratio, it stays 48 Qt
                        // pixels on any screen. At ratio 1.5 it is 72 device pixels.
                        QImage image = program_icon(qRound(48 * ratio));
                        image.setDevicePixelRatio(ratio);
                        return image;
                      }));
}

}  // namespace vh::qt
