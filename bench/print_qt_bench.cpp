// Drawing one ledger page (A3, both halves, every field filled) to the display
// list and to PDF; and a dense synthetic page to PDF, as a yardstick.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include "model/sjis.h"
#include "print/form_pages.h"
#include "print/print_mode.h"
#include "print/qt/page_output.h"
#include "print/qt/painter_canvas.h"

namespace {

void EnsureApp() {
  static QGuiApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "print_qt_bench";
    static char* argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

// A company with every text and number field filled.
CompanyRecord Filled(const std::string& id, const std::string& parent, int tier) {
  CompanyRecord r;
  r.companyId = id;
  r.parentId = parent;
  r.tier = tier;
  r.name = Sjis("株式会社ヴォクラ建設工業");
  for (int i = 0; i < kTextFieldCount; ++i) r.text[i] = Sjis("東京都千代田区丸の内一丁目");
  r.text[1] = "1100000000000000000000000001";
  for (std::int32_t& n : r.num) n = 1;
  for (int k : {3, 6, 7, 8, 9}) r.num[k] = 20240401;
  return r;
}

FormJob LedgerJob() {
  FormJob job;
  job.printMode = LedgerA3;
  job.projectName = Sjis("ヴォクラ新築工事");
  TierChain chain;
  chain.company[0] = chain.company[1] = chain.company[2] = Filled("1", "0", 0);
  chain.company[3] = Filled("2", "1", 1);
  job.chainList.push_back(chain);
  return job;
}

void LedgerPageToDisplayList(benchmark::State& state) {
  const FormJob job = LedgerJob();
  std::size_t ops = 0;
  for (auto _ : state) {
    RecordingCanvas canvas;
    canvas.StartPage(PaperSize::A3, Orientation::Landscape);
    DrawFormPage(canvas, job, 1);
    ops = canvas.Ops().size();
    benchmark::DoNotOptimize(ops);
  }
  state.counters["ops"] = static_cast<double>(ops);
}
BENCHMARK(LedgerPageToDisplayList)->Unit(benchmark::kMillisecond);

template <class Paint>
void ToPdf(benchmark::State& state, int printMode, Paint paint) {
  EnsureApp();
  qint64 bytes = 0;
  for (auto _ : state) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
      QPdfWriter writer(&buffer);
      writer.setResolution(600);
      writer.setPageLayout(JobPageLayout(printMode));
      QPainter painter(&writer);
      paint(painter);
    }
    bytes = buffer.size();
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

void LedgerPageToPdf(benchmark::State& state) {
  const FormJob job = LedgerJob();
  ToPdf(state, job.printMode, [&](QPainter& painter) { PaintJobPage(painter, job, 1); });
}
BENCHMARK(LedgerPageToPdf)->Unit(benchmark::kMillisecond);

// About what a filled ledger sheet draws: 400 lines, 40 boxes, 600 texts.
void DensePageToPdf(benchmark::State& state) {
  const std::string label = Sjis("許可（更新）年月日 第123号");
  ToPdf(state, LedgerA3, [&](QPainter& painter) {
    PainterCanvas canvas(painter);
    for (int i = 0; i < 400; ++i) canvas.DrawLine(800 + i * 50, -500 - i * 30, 4000, 0);
    for (int i = 0; i < 40; ++i) canvas.DrawBox(800, -500 - i * 350, 10000, -300);
    for (int i = 0; i < 600; ++i) {
      canvas.SelectFont(i % 3 ? FormFont::Pt9 : FormFont::Pt7);
      canvas.PutText(900 + (i % 2) * 11700, -520 - (i / 2) * 48, label);
    }
  });
}
BENCHMARK(DensePageToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
