#include "print/qt/page_output.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>

#include "print/form_job.h"
#include "print/print_mode.h"
#include "print/qt/job_names.h"
#include "print/qt/painter_canvas.h"

void PaintJobPage(QPainter& painter, const FormJob& job, int page) {
  PainterCanvas canvas(painter);
  canvas.SetImageFolder(QString::fromStdString(job.projectFolder));
  DrawFormPage(canvas, job, page);
}

QPageLayout JobPageLayout(int printMode) {
  const QPageSize size(PaperOf(printMode) == PaperSize::A3 ? QPageSize::A3 : QPageSize::A4);
  const auto orientation = OrientationOf(printMode) == Orientation::Landscape
                               ? QPageLayout::Landscape
                               : QPageLayout::Portrait;
  return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0));
}

bool WriteJobPdf(const FormJob& job, const QString& path, QString& error) {
  QPdfWriter writer(path);
  writer.setResolution(600);
  writer.setCreator(QStringLiteral("ヴォクラ(Ver1.4.2)"));
  writer.setTitle(JobTitle(job));
  writer.setPageLayout(JobPageLayout(job.printMode));
  QPainter painter;
  if (!painter.begin(&writer)) {
    error = QStringLiteral("%1 に書き込めません。").arg(path);
    return false;
  }
  const int pages = JobPageCount(job);
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) writer.newPage();
    PaintJobPage(painter, job, page);
  }
  if (!painter.end()) {
    error = QStringLiteral("%1 に書き込めません。").arg(path);
    return false;
  }
  return true;
}

bool WriteJobPngs(const FormJob& job, const QString& base, int dpi, QStringList& files,
                  QString& error) {
  QString stem = base;
  if (stem.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) stem.chop(4);
  const QSizeF mm = JobPageLayout(job.printMode).fullRect(QPageLayout::Millimeter).size();
  const QSize pixels(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi));
  const int pages = JobPageCount(job);
  for (int page = 1; page <= pages; ++page) {
    QImage image(pixels, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::TextAntialiasing);
      PaintJobPage(painter, job, page);
    }
    const QString file = QStringLiteral("%1-%2.png").arg(stem).arg(page);
    if (!image.save(file, "PNG")) {
      error = QStringLiteral("%1 に書き込めません。").arg(file);
      return false;
    }
    files << file;
  }
  return true;
}

bool WriteJobOps(const FormJob& job, const QString& path, QString& error) {
  const std::string text = OpsText(RecordJob(job));
  if (path == QLatin1String("-")) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    return true;
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size()) ||
      !file.flush()) {
    error = QStringLiteral("%1 に書き込めません。").arg(path);
    return false;
  }
  return true;
}
