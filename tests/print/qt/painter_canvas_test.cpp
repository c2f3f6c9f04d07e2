// The QPainter canvas on an image: twips to pixels, y upward, cosmetic pen,
// hollow brush, opaque text cells, fixed-pitch cells and vertical columns.
#include "print/qt/painter_canvas.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "model/sjis.h"

namespace {

constexpr int kDpi = 144;  // ten twips a pixel

QImage Blank(int widthTwips, int heightTwips, int dpi = kDpi) {
  QImage image(widthTwips * dpi / 1440, heightTwips * dpi / 1440, QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  image.fill(Qt::white);
  return image;
}

// Bounding box of the non-white pixels within a twip rectangle (x, y is the
// top-left corner in page coordinates, y negative), in twips.
QRect InkTwips(const QImage& image, const QRect& area = QRect()) {
  QRect pixels = area.isNull()
                     ? image.rect()
                     : QRect(area.x() / 10, -area.y() / 10, area.width() / 10, area.height() / 10) &
                           image.rect();
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (int py = pixels.top(); py <= pixels.bottom(); ++py)
    for (int px = pixels.left(); px <= pixels.right(); ++px)
      if (qGray(image.pixel(px, py)) < 128) {
        left = std::min(left, px);
        right = std::max(right, px);
        top = std::min(top, py);
        bottom = std::max(bottom, py);
      }
  if (left == INT_MAX) return QRect();
  return QRect(left * 10, -top * 10, (right - left + 1) * 10, (bottom - top + 1) * 10);
}

template <class Draw>
QImage Paint(int widthTwips, int heightTwips, Draw draw, int dpi = kDpi) {
  QImage image = Blank(widthTwips, heightTwips, dpi);
  QPainter painter(&image);
  PainterCanvas canvas(painter);
  draw(canvas);
  return image;
}

}  // namespace

class PainterCanvasTest : public QObject {
  Q_OBJECT

 private slots:
  void linesAreOneDevicePixelAndBoxesHollow();
  void textCellsAreOpaqueFixedPitchAndTopLeftPlaced();
  void verticalTextRunsDownBetweenXMinusEmAndX();
  void testPatternForTheEye();
};

void PainterCanvasTest::linesAreOneDevicePixelAndBoxesHollow() {
  const QImage image = Paint(4000, 2000, [](FormCanvas& c) {
    c.DrawLine(100, -500, 2000, 0);
    c.DrawBox(2500, -200, 1000, -1000);
    c.DrawOval(2600, -300, 800, -800);
  });
  // y = −500 is 50 pixels down; exactly one row of ink.
  const QRect line = InkTwips(image, QRect(0, -300, 2400, 400));
  QCOMPARE(line, QRect(100, -500, 2010, 10));
  // The box's outline is at its corners, and nothing fills it or the ring.
  QCOMPARE(InkTwips(image, QRect(2400, -100, 1200, 1200)), QRect(2500, -200, 1010, 1010));
  QCOMPARE(qGray(image.pixel(300, 70)), 255);
}

void PainterCanvasTest::textCellsAreOpaqueFixedPitchAndTopLeftPlaced() {
  // Blanks: four full-width cells (720 twips) and four half-width ones (360).
  const QImage lined = Paint(6000, 2000, [](FormCanvas& c) {
    c.DrawLine(0, -590, 6000, 0);
    c.PutText(1000, -500, Sjis("　　　　"));
    c.PutText(3000, -500, "    ");
  });
  // The line is white across the cells and black beside them.
  QCOMPARE(InkTwips(lined, QRect(1000, -580, 720, 20)), QRect());
  QCOMPARE(InkTwips(lined, QRect(3000, -580, 360, 20)), QRect());
  QCOMPARE(InkTwips(lined, QRect(1720, -580, 1280, 20)), QRect(1720, -590, 1280, 10));
  QCOMPARE(InkTwips(lined, QRect(3360, -580, 100, 20)), QRect(3360, -590, 100, 10));
  // Full-width glyphs fill one em each, half-width ones half an em, all within
  // the em cell below y = −500.
  const QImage image = Paint(6000, 2000, [](FormCanvas& c) {
    c.PutText(1000, -500, Sjis("■■■■"));
    c.PutText(3000, -500, "MMMM");
  });
  const QRect full = InkTwips(image, QRect(900, -400, 1000, 400));
  QVERIFY2(full.left() >= 1000 && full.right() <= 1720 && full.width() >= 640,
           qPrintable(QStringLiteral("full-width ink %1..%2").arg(full.left()).arg(full.right())));
  QVERIFY2(full.top() <= -510 && full.top() - full.height() >= -690 && full.height() >= 120,
           qPrintable(
               QStringLiteral("ink rows %1..%2").arg(full.top()).arg(full.top() - full.height())));
  const QRect half = InkTwips(image, QRect(2900, -400, 600, 400));
  QVERIFY2(half.left() >= 3000 && half.right() <= 3370 && half.width() >= 300,
           qPrintable(QStringLiteral("half-width ink %1..%2").arg(half.left()).arg(half.right())));
}

void PainterCanvasTest::verticalTextRunsDownBetweenXMinusEmAndX() {
  const QImage image = Paint(3000, 3000, [](FormCanvas& c) {
    c.SelectFont(FormFont::Vertical6);
    c.PutText(1000, -200, Sjis("縦書き"));  // three upright cells: 360 twips down
    c.PutText(2000, -200, "ABCDEFGH");      // turned: taller than wide
  });
  const QRect upright = InkTwips(image, QRect(700, -100, 500, 800));
  QVERIFY(upright.left() >= 880 && upright.right() <= 1000);
  QVERIFY(upright.top() <= -200 && upright.top() >= -260);
  QVERIFY(upright.top() - upright.height() >= -570 && upright.height() >= 280);
  const QRect turned = InkTwips(image, QRect(1700, -100, 500, 2000));
  QVERIFY(turned.left() >= 1880 && turned.right() <= 2000);
  QVERIFY(turned.height() > 3 * turned.width());
}

// Renders a sample of everything the canvas draws to a PNG to look at:
// $TMPDIR/painter_canvas_pattern.png.
void PainterCanvasTest::testPatternForTheEye() {
  const QImage image = Paint(
      6000, 3600,
      [](FormCanvas& c) {
        c.DrawBox(200, -200, 3000, -400);
        c.DrawLine(200, -400, 3000, 0);
        c.SelectFont(FormFont::Pt9);
        c.PutText(300, -300, Sjis("施工体制台帳ABC 123（株）①"));
        c.SelectFont(FormFont::Pt16);
        c.PutText(300, -800, Sjis("施　工　体　制　台　帳"));
        c.SelectFont(FormFont::Pt5);
        c.PutText(300, -1200, Sjis("５ポイント 5pt text"));
        c.SelectFont(FormFont::Pt9);
        c.PutText(400, -1500, Sjis("する・しない"));
        c.DrawOval(380, -1480, 400, -220);
        c.DrawThickBox(3500, -300, 1000, -600);
        c.DrawBox(3800, -1200, 400, -2300);
        c.SelectFont(FormFont::Vertical6);
        c.PutWrappedColumns(3920, -1300, Sjis("縦書きの工事内容（ABC-12）、ーと〜。"), 20, 2, 100);
        c.DrawBox(4400, -1200, 250, -2300);
        c.PutText(4590, -1300, Sjis("株式会社ヴォクラ建設"));
        c.SelectFont(FormFont::Pt6);
        c.PutColumnText(5000, -1300, Sjis("会社名"));
        c.SelectFont(FormFont::Pt8);
        c.PutWrappedText(300, -2000, Sjis("折り返しのある長い文章を二行に収めて描きます。"), 24, 2,
                         160);
      },
      360);
  const QString path = QDir::temp().filePath("painter_canvas_pattern.png");
  QVERIFY(image.save(path));
  QVERIFY(!InkTwips(image).isNull());
}

QTEST_MAIN(PainterCanvasTest)
#include "painter_canvas_test.moc"
