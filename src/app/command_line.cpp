#include "app/command_line.h"

#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "file/project_file.h"
#include "model/sjis.h"
#include "print/qt/export_command.h"

namespace {

constexpr int kFailed = 1;
constexpr int kUsageError = 2;

const char kUsage[] =
    "使い方:\n"
    "  voklatu [FILE.vkt]                   "
    "ウィンドウを開きます（ファイルを指定するとそれを開きます）\n"
    "  voklatu --list FILE.vkt              工事名と会社の一覧を表示します\n"
    "  voklatu --convert OUT.vkt IN.vkt     IN を読み込み、現在の形式で OUT に書き出します\n"
    "  voklatu --export OUT --form FORM [--company ID] [--format pdf|png|ops] FILE.vkt\n"
    "                                       帳票をファイルに書き出します\n"
    "                                       FORM: sheet-a3, sheet-left, sheet-right,\n"
    "                                             org-chart, engineers, roles\n"
    "  voklatu --export-all OUTDIR FILE.vkt すべての帳票をフォルダーに書き出します\n"
    "  voklatu --help                       この説明を表示します\n"
    "  voklatu --version                    バージョンを表示します\n";

enum class Mode { Window, List, Convert, Export, ExportAll, Help, Version };

struct Options {
  Mode mode = Mode::Window;
  std::string modeOption;  // the option that chose the mode, for messages
  std::string output;      // --convert OUT, --export OUT, --export-all OUTDIR
  std::string form, company, format;
  bool exportDetails = false;  // --form, --company or --format was given
  std::vector<std::string> files;
  std::string error;  // a usage error
};

void Print(std::FILE* stream, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

int Fail(const std::string& message, int status = kFailed) {
  Print(stderr, message + "\n");
  return status;
}

// Reads argv. Anything that is not one of the modes' options is left to the
// window (a file to open, or the toolkit's own options).
Options Parse(int argc, char* argv[]) {
  Options o;
  bool optionsEnded = false;
  bool foreignOption = false;
  auto setMode = [&](Mode mode, const std::string& option) {
    if (o.mode != Mode::Window && o.mode != mode)
      o.error = o.modeOption + " と " + option + " は同時に指定できません。";
    o.mode = mode;
    o.modeOption = option;
  };
  for (int i = 1; i < argc && o.error.empty(); ++i) {
    std::string arg = argv[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      o.files.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    std::string value;
    bool hasValue = false;
    if (const std::size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg.resize(eq);
      hasValue = true;
    }
    auto takeValue = [&](std::string& into) {
      if (!hasValue && i + 1 < argc) {
        value = argv[++i];
        hasValue = true;
      }
      if (!hasValue) o.error = arg + " には値が必要です。";
      into = value;
    };
    if (arg == "--list") {
      setMode(Mode::List, arg);
    } else if (arg == "--convert") {
      setMode(Mode::Convert, arg);
      takeValue(o.output);
    } else if (arg == "--export") {
      setMode(Mode::Export, arg);
      takeValue(o.output);
    } else if (arg == "--export-all") {
      setMode(Mode::ExportAll, arg);
      takeValue(o.output);
    } else if (arg == "--form" || arg == "--company" || arg == "--format") {
      o.exportDetails = true;
      takeValue(arg == "--form" ? o.form : arg == "--company" ? o.company : o.format);
    } else if (arg == "--help" || arg == "-h") {
      setMode(Mode::Help, arg);
    } else if (arg == "--version") {
      setMode(Mode::Version, arg);
    } else {
      foreignOption = true;
    }
  }
  if (!o.error.empty()) return o;
  if (o.mode == Mode::Window) {
    if (o.exportDetails) o.error = "--form、--company と --format は --export と共に指定します。";
    return o;
  }
  if (foreignOption) {
    o.error = "不明なオプションがあります。";
  } else if (o.mode == Mode::Help || o.mode == Mode::Version) {
    // nothing more to check
  } else if (o.files.size() != 1) {
    o.error = o.modeOption + " にはプロジェクトファイルを一つ指定します。";
  } else if (o.exportDetails && o.mode != Mode::Export) {
    o.error = "--form、--company と --format は --export と共に指定します。";
  } else if (o.mode == Mode::Export && o.form.empty()) {
    o.error = "--export には --form が必要です。";
  } else if (o.mode == Mode::Export && !o.format.empty() && o.format != "pdf" &&
             o.format != "png" && o.format != "ops") {
    o.error = "--format は pdf、png、ops のいずれかです。";
  }
  return o;
}

// Reads a project file, or prints why it cannot be read.
bool Load(const std::string& path, FileResult& result) {
  result = LoadProjectFile(path);
  if (!result.ok) {
    Fail(result.error);
    return false;
  }
  for (const std::string& warning : result.read.warnings) Print(stderr, Utf8(warning) + "\n");
  return true;
}

int List(const std::string& path) {
  FileResult file;
  if (!Load(path, file)) return kFailed;
  std::string out = Utf8(file.read.projectName) + "\n";
  for (const CompanyRecord& c : file.read.companies) {
    out.append(static_cast<std::size_t>(std::clamp(c.tier, 0, kMaxTier + 1)) * 2, ' ');
    out += std::to_string(c.tier) + " " + Utf8(c.companyId) + " " + Utf8(c.name) + "\n";
  }
  Print(stdout, out);
  return 0;
}

int Convert(const std::string& output, const std::string& input) {
  FileResult file;
  if (!Load(input, file)) return kFailed;
  FileResult saved = SaveProjectFile(output, file.read.projectName, file.read.companies);
  return saved.ok ? 0 : Fail(saved.error);
}

// The export commands draw with Qt: they need a QGuiApplication, which runs
// on the offscreen platform unless another one is asked for.
int Export(const Options& o, int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString file = QString::fromStdString(o.files.front());
  const QString output = QString::fromStdString(o.output);
  if (o.mode == Mode::ExportAll) return RunExportAll(output, file);
  ExportRequest request;
  request.output = output;
  request.form = QString::fromStdString(o.form);
  request.companyId = QString::fromStdString(o.company);
  request.format = o.format.empty() ? QStringLiteral("pdf") : QString::fromStdString(o.format);
  request.projectFile = file;
  return RunExport(request);
}

}  // namespace

std::optional<int> RunCommandLine(int argc, char* argv[]) {
  const Options o = Parse(argc, argv);
  if (!o.error.empty()) return Fail(o.error + "\n\n" + kUsage, kUsageError);
  switch (o.mode) {
    case Mode::Window:
      return std::nullopt;
    case Mode::Help:
      Print(stdout, kUsage);
      return 0;
    case Mode::Version:
      Print(stdout, "voklatu 1.4.2\n");
      return 0;
    case Mode::List:
      return List(o.files.front());
    case Mode::Convert:
      return Convert(o.output, o.files.front());
    case Mode::Export:
    case Mode::ExportAll:
      return Export(o, argc, argv);
  }
  return std::nullopt;
}
