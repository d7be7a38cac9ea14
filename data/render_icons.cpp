// Writes the program icon for the icon theme, drawn at each of its sizes into images (no display,
// no application object):
//   render_icons DIR APP_ID    writes DIR/<N>x<N>/apps/APP_ID.png for every size N
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "qt/pictures.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DIR APP_ID\n", argv[0]);
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  const QString name = QString::fromLocal8Bit(argv[2]) + QStringLiteral(".png");
  for (const int size : vh::qt::kProgramIconSizes) {
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    const QString path = dir.filePath(folder + u'/' + name);
    if (!dir.mkpath(folder) || !vh::qt::program_icon(size).save(path, "PNG")) {
      std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
