// The month-end job: every employee's pay slip of December 2024, on demo databases of 2,000
// and 20,000 employees (about 1,000 and 10,000 slips) written by nmtavix-demo-db.
//
// For each size the job runs in three ways, each in a process of its own so that its peak
// memory is its own, and each three times, the fastest counting: the host's command of the
// README, as a user runs it; the same job inside a child of this program, where a counting
// server and timers around the module's handlers split it into its stages (row lookups, slip
// assembly, page preparation, PDF writing); and nmtavix-floor, which draws the report's own
// texts through cairo with one call per text.
// Every benchmark reports one part of those runs; the summary at the end compares the sizes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "appserver/LocalServer.h"
#include "data/ServerClasses.h"
#include "payslip/CNmTavix.h"
#include "payslip/DNmTavix.h"
#include "payslip/UNmTavix.h"
#include "report/Preview.h"
#include "report/Render.h"
#include "report/Report.h"
#include "ui/Automation.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// One password for three uses: the demo database is written with it, runJob signs on with it and
// the host gets it through NUBERO_CLAVE. They must agree or the sign-on fails.
constexpr const char* kPassword = "clave de medida";
constexpr int kRuns = 3;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A folder of this run, removed at the end.
const fs::path& workFolder() {
    // Made at the first call and removed when the program exits normally. Forked children leave
    // through _exit, which runs no static destructors; a plain exit there would delete the folder
    // while the parent still uses it.
    static struct Folder {
        fs::path path = fs::temp_directory_path() / ("nmtavix-bench-" + std::to_string(std::random_device{}()));
        Folder() { fs::create_directories(path); }
        ~Folder() {
            // The overload with an error code is used because an exception must not leave a
            // destructor.
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } folder;
    return folder.path;
}

struct ProcessResult {
    // The raw status of wait4, not the exit code: 0 means a normal exit with code 0, while exit
    // code 1 shows up as 256.
    int status = -1;
    double wall = 0;
    // In kilobytes, the unit in which Linux reports ru_maxrss.
    long peakKB = 0;
};

// Runs a program with extra environment settings, its output going to `output`.
ProcessResult runProgram(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                         const fs::path& output) {
    // Taken before the fork, so the wall time includes starting the program, as a user would feel
    // it.
    auto start = Clock::now();
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Runs in the child, so the parent's environment is left as it was; execv then hands the
        // changed one on.
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Both streams share one open file and so one write position, which keeps their output
        // from overwriting each other.
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        // execv wants a null-terminated array of modifiable pointers. They point into the strings
        // of args, which stay alive up to the call.
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // No search of PATH takes place, so the first argument must be a path. The call returns
        // only on failure, and then 127 reaches the parent as a nonzero status.
        execv(argv[0], argv.data());
        _exit(127);
    }
    ProcessResult result;
    struct rusage usage {};
    // wait4 reports the usage of this one child; getrusage for children would give the largest
    // peak of all children waited for so far.
    wait4(pid, &result.status, 0, &usage);
    result.wall = seconds(Clock::now() - start);
    result.peakKB = usage.ru_maxrss;
    return result;
}

// A file that cannot be opened reads as an empty string, so error messages can be built without
// checking first.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What one run of the job inside a child process measured.
struct JobFigures {
    // Seconds. The struct crosses a pipe as raw bytes, so it must stay trivially copyable: no
    // strings, vectors or pointers. lookups and assembly are parts of preparation, whereas pdf has
    // already been taken out of it.
    double total = 0, selection = 0, lookups = 0, assembly = 0, preparation = 0, pdf = 0;
    // requests counts the whole job, reportRequests the part since the preview was asked for, and
    // the lookup and slip counts are shares of that part.
    long long requests = 0, lookupRequests = 0, slipRequests = 0, reportRequests = 0;
    long long rows = 0, slips = 0;
    long peakKB = 0;
    // An empty text means success; the parent tests the first character.
    char error[256] = {};
};

// The application server, counting the requests it answers.
class CountingServer final : public data::AppServer {
public:
    // The counter belongs to the caller and must outlive this server.
    CountingServer(std::shared_ptr<data::AppServer> inner, long long& count) : inner_(std::move(inner)), count_(count) {}
    // Counted before forwarding, so a request that ends in an exception counts too. Calls through
    // invoke, such as the sign-on, are not counted.
    data::DataPacket getRecords(const data::ProviderRequest& request) override {
        ++count_;
        return inner_->getRecords(request);
    }
    rtl::Variant invoke(std::string_view member, std::span<rtl::Variant> args) override {
        return inner_->invoke(member, args);
    }

private:
    std::shared_ptr<data::AppServer> inner_;
    long long& count_;
};

// The report's texts for nmtavix-floor.
void writeTexts(const report::PreparedReport& pages, const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    // Fonts that agree in height, weight and the family really drawn share one number. The
    // comparison covers all three fields, as a field left out would merge different fonts.
    struct Key {
        int height;
        bool bold;
        std::string family;
        bool operator<(const Key& o) const { return std::tie(height, bold, family) < std::tie(o.height, o.bold, o.family); }
    };
    std::map<Key, int> fonts;
    auto fontOf = [&](const ui::Font& font) {
        Key key{font.height, font.style.contains(ui::fsBold), report::drawingFamily(font.name)};
        // The new number is worked out before the insertion, so it equals the old size: the first
        // font gets 0, the second 1. The F lines carry no number; their order in the file is the
        // number.
        auto [it, added] = fonts.try_emplace(key, static_cast<int>(fonts.size()));
        if (added) out << "F " << key.height << " " << key.bold << " " << key.family << "\n";
        return it->second;
    };
    // The default of six significant digits would turn a coordinate of 1234.5678 into 1234.57.
    out.precision(10);
    for (const report::PreparedPage& page : pages) {
        // A first pass over the page, so that F lines for its new fonts are written ahead of its P
        // line and never between its texts.
        std::vector<int> fontIndex;
        for (const report::PreparedText& item : page.items) fontIndex.push_back(fontOf(item.font));
        out << "P " << page.width << " " << page.height << "\n";
        for (std::size_t i = 0; i < page.items.size(); ++i) {
            const report::PreparedText& item = page.items[i];
            int alignment = item.alignment == ui::taRightJustify ? 1 : item.alignment == ui::taCenter ? 2 : 0;
            // The length in bytes stands before the text, so a reader can take texts with spaces
            // or line breaks without guessing where they end.
            out << "T " << fontIndex[i] << " " << alignment << " " << item.left << " " << item.top << " "
                << item.width << " " << item.text.size() << "\n"
                << item.text << "\n";
        }
    }
}

// The job as the README's host command does it, with the handlers of the employees dataset
// timed and the server's requests counted.
JobFigures runJob(const fs::path& pdf, const fs::path& texts) {
    JobFigures f;
    // The servers and the wrapped handlers below hold references into this frame, so the module
    // must not be used after runJob returns. runJobInChild ends its process at once.
    long long requests = 0;
    // Must come before ZebLoad, so that the module's connection finds the counting server under
    // the local server's class.
    data::registerServerClass(std::string(appserver::kLocalServerClassId), [&](const data::ServerIdentity&) {
        std::shared_ptr<data::AppServer> local = appserver::LocalServer::fromSettings();
        return std::make_shared<CountingServer>(local, requests);
    });
    ui::RecordingDialogs dialogs;
    auto start = Clock::now();
    payslip::ParametrosCarga p;
    // The indexes are one lower than the host's --param numbers: p[1] is "2=LOCAL" and p[4] is
    // "5=DEMO" in figuresFor. A change to one belongs in the other too, or the two runs stop
    // measuring the same job.
    p.p[0] = "bench";
    p.p[1] = "LOCAL";
    p.p[3] = "localhost";
    p.p[4] = "DEMO";
    p.p[5] = kPassword;
    p.p[6] = "1C0000S";
    p.p[8] = "1.0;29/12/2026";
    // On failure, the text of the last recorded dialog is passed on as the reason.
    if (payslip::ZebLoad(p) == 0 || !payslip::FrmNmTavix) {
        std::snprintf(f.error, sizeof f.error, "the module did not load: %s",
                      dialogs.calls.empty() ? "" : dialogs.calls.back().text.c_str());
        return f;
    }
    ui::Automation user(*payslip::FrmNmTavix.get());
    user.type("EdtFecInicial", "01/12/2024");
    user.leave("EdtFecInicial");
    user.type("EdtFecFinal", "31/12/2024");
    user.leave("EdtFecFinal");
    // The handlers are not wrapped yet, so row handlers that run during this click count as
    // selection and not as lookups.
    auto selecting = Clock::now();
    user.click("DBQbe1");
    f.selection = seconds(Clock::now() - selecting);

    data::SClientDataSet& employees = *payslip::DtmNmTavix->QryNmContr;
    // The module's own handler is copied first, and the wrapper captures that copy. Calling
    // through employees.onCalcFields inside the wrapper would call the wrapper itself without end.
    auto lookups = employees.onCalcFields;
    employees.onCalcFields = [&, lookups](data::TDataSet& d) {
        // The difference in the shared counter tells which requests came from this handler.
        long long before = requests;
        auto t = Clock::now();
        lookups(d);
        f.lookups += seconds(Clock::now() - t);
        f.lookupRequests += requests - before;
        ++f.rows;
    };
    // Wrapped in the same way. Its calls are counted as slips, the number by which nearly all
    // later rates are divided. The two timers are later subtracted separately, so neither handler
    // may run inside the other.
    auto assembly = employees.afterScroll;
    employees.afterScroll = [&, assembly](data::TDataSet& d) {
        long long before = requests;
        auto t = Clock::now();
        assembly(d);
        f.assembly += seconds(Clock::now() - t);
        f.slipRequests += requests - before;
        ++f.slips;
    };
    // Set up before the click, because the preview is modal and this answer runs inside the click.
    // A different form makes the cast throw, which fails the run instead of timing the wrong
    // thing.
    dialogs.answerModal([&](ui::Form& form) {
        auto& preview = dynamic_cast<report::TfrxPreviewForm&>(form);
        auto t = Clock::now();
        preview.exportToPdf(pdf.string());
        f.pdf = seconds(Clock::now() - t);
        form.Close();
    });
    long long beforeReport = requests;
    auto reporting = Clock::now();
    user.click("BitBtnPrelimin");
    // The export ran within the click, so its time is taken out again: a click of 5 s with 2 s of
    // export leaves 3 s of preparation.
    f.preparation = seconds(Clock::now() - reporting) - f.pdf;
    f.reportRequests = requests - beforeReport;
    // Read before writeTexts, so that writing the texts for the floor is not charged to the job.
    f.total = seconds(Clock::now() - start);
    f.requests = requests;
    // A zero time shows that the preview never opened, since the answer above did not run.
    if (f.pdf == 0)
        std::snprintf(f.error, sizeof f.error, "no preview: %s",
                      dialogs.calls.empty() ? "" : dialogs.calls.back().text.c_str());
    if (!texts.empty()) writeTexts(payslip::DtmNmTavix->frxTavix->preparedPages(), texts);
    return f;
}

// The job in a child process of its own, for a peak memory of its own.
JobFigures runJobInChild(const fs::path& db, const fs::path& pdf, const fs::path& texts) {
    int fds[2];
    // Created before the fork so that both processes hold its ends.
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // Set in the child alone. The registry file is also its own, apart from the one used by
        // the host runs.
        setenv("NUBERO_DB", db.c_str(), 1);
        setenv("NUBERO_REGISTRY", (workFolder() / "registry-job.ini").c_str(), 1);
        JobFigures f;
        try {
            f = runJob(pdf, texts);
        } catch (const std::exception& e) {
            // Nothing may escape this block: an exception that did would carry the child into the
            // parent's benchmark code.
            std::snprintf(f.error, sizeof f.error, "%s", e.what());
        }
        // Both ends are the same program, so the layout agrees. The struct takes a few hundred
        // bytes, well under the 4096 that a Linux pipe writes in one piece, so one write and one
        // read are enough.
        ssize_t written = write(fds[1], &f, sizeof f);
        _exit(written == sizeof f ? 0 : 1);
    }
    // If the parent kept its write end open, the read below would never see the end of the pipe
    // and would hang when the child dies without writing.
    close(fds[1]);
    JobFigures f;
    ssize_t got = read(fds[0], &f, sizeof f);
    close(fds[0]);
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    // A child that died early gives a read of 0 bytes, which becomes an error text here.
    if (got != sizeof f) std::snprintf(f.error, sizeof f.error, "the job's process ended with status %d", status);
    // Filled in by the parent, as the child's final peak is known once it has ended.
    f.peakKB = usage.ru_maxrss;
    return f;
}

struct SizeFigures {
    int employees = 0;
    JobFigures job;
    ProcessResult host;
    ProcessResult floor;
    std::string error;
};

// Every run of one size, made once.
const SizeFigures& figuresFor(int employees) {
    static std::map<int, SizeFigures> all;
    // A failed size stays in the map as well, so its error is reported by each benchmark without
    // repeating the runs. References handed out remain valid, because map entries do not move when
    // another size is added.
    auto [it, added] = all.try_emplace(employees);
    SizeFigures& s = it->second;
    if (!added) return s;
    s.employees = employees;
    const fs::path folder = workFolder() / std::to_string(employees);
    fs::create_directories(folder);
    const fs::path db = folder / "demo.db";
    ProcessResult made = runProgram({NM_DEMO_DB, "--out", db.string(), "--employees", std::to_string(employees), "--force"},
                                    {{"NUBERO_DEMO_PASSWORD", kPassword}}, folder / "demo-db.txt");
    if (made.status != 0) {
        s.error = "nmtavix-demo-db: " + readFile(folder / "demo-db.txt");
        return s;
    }

    // The machine is shared: each run is made three times, and the fastest counts, with the
    // largest peak memory of the three.
    for (int run = 0; run < kRuns; ++run) {
        // The first run alone writes the texts. The floor draws from that file, so this loop has
        // to come before the floor's.
        JobFigures job = runJobInChild(db, folder / "job.pdf", run == 0 ? folder / "texts.txt" : fs::path());
        if (job.error[0]) {
            s.error = std::string("job: ") + job.error;
            return s;
        }
        // Computed before s.job may be replaced, then put back. Runs of 10 s with 300 MB, 9 s with
        // 280 MB and 11 s with 310 MB give 9 s with 310 MB. The stage times all come from that
        // fastest run.
        long peak = std::max(job.peakKB, s.job.peakKB);
        if (run == 0 || job.total < s.job.total) s.job = job;
        s.job.peakKB = peak;
    }
    for (int run = 0; run < kRuns; ++run) {
        ProcessResult floor = runProgram({NM_FLOOR, (folder / "texts.txt").string(), (folder / "floor.pdf").string()},
                                         {}, folder / "floor.txt");
        std::string said = readFile(folder / "floor.txt");
        if (floor.status != 0) {
            s.error = "nmtavix-floor: " + said;
            return s;
        }
        // The floor's own drawing time, without the reading of its texts.
        auto drawn = said.find("drawn in ");
        // Nine is the length of "drawn in ", so the number starts right after it, and stod stops
        // at the first character that is not part of it. Without those words the wall time of the
        // whole process stays.
        if (drawn != std::string::npos) floor.wall = std::stod(said.substr(drawn + 9));
        long peak = std::max(floor.peakKB, s.floor.peakKB);
        if (run == 0 || floor.wall < s.floor.wall) s.floor = floor;
        s.floor.peakKB = peak;
    }

    const std::map<std::string, std::string> env = {
        {"NUBERO_DB", db.string()},
        {"NUBERO_REGISTRY", (folder / "registry.ini").string()},
        {"NUBERO_ROOT", folder.string()},
        {"NUBERO_CLAVE", kPassword},
        {"LANG", "es_PE.UTF-8"},
    };
    // Done once, with the same registry file as the runs below, so that registering is not part of
    // the host's measured time.
    runProgram({NM_HOST, "--register-server", NM_SERVER_LIBRARY}, env, folder / "register.txt");
    for (int run = 0; run < kRuns; ++run) {
        // Removed first, so that finding the file afterwards proves that this run wrote it and not
        // the one before.
        fs::remove(folder / "host.pdf");
        ProcessResult host = runProgram(
            {NM_HOST, "--param", "2=LOCAL", "--param", "4=localhost", "--param", "5=DEMO", "--param", "7=1C0000S",
             "--do", "type EdtFecInicial 01/12/2024", "--do", "leave EdtFecInicial", "--do",
             "type EdtFecFinal 31/12/2024", "--do", "leave EdtFecFinal", "--do", "click DBQbe1", "--do",
             "click BitBtnPrelimin", "--pdf", (folder / "host.pdf").string()},
            env, folder / "host.txt");
        if (host.status != 0 || !fs::exists(folder / "host.pdf")) {
            s.error = "nmtavix-host: " + readFile(folder / "host.txt");
            return s;
        }
        long peak = std::max(host.peakKB, s.host.peakKB);
        if (run == 0 || host.wall < s.host.wall) s.host = host;
        s.host.peakKB = peak;
    }
    return s;
}

// Reports one measured part as the iteration's time.
bool report(benchmark::State& state, const SizeFigures& s, double time) {
    // After SkipWithError the benchmark must leave its loop, hence the false result, on which each
    // caller returns.
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return false;
    }
    // Takes effect through UseManualTime in NM_SIZES; the work was done in child processes, some
    // of it long before this iteration.
    state.SetIterationTime(time);
    state.counters["slips"] = static_cast<double>(s.job.slips);
    return true;
}

double perSecond(double count, double time) { return time > 0 ? count / time : 0; }

void BM_MonthEndHostCommand(benchmark::State& state) {
    for (auto _ : state) {
        const SizeFigures& s = figuresFor(static_cast<int>(state.range(0)));
        if (!report(state, s, s.host.wall)) return;
        state.counters["slips_per_s"] = perSecond(static_cast<double>(s.job.slips), s.host.wall);
        state.counters["peak_MB"] = s.host.peakKB / 1024.0;
        // Compares the host's whole run, start-up and sign-on included, with the floor's drawing
        // alone.
        state.counters["x_floor"] = s.floor.wall > 0 ? s.host.wall / s.floor.wall : 0;
    }
}

void BM_MonthEndJob(benchmark::State& state) {
    for (auto _ : state) {
        const SizeFigures& s = figuresFor(static_cast<int>(state.range(0)));
        if (!report(state, s, s.job.total)) return;
        state.counters["slips_per_s"] = perSecond(static_cast<double>(s.job.slips), s.job.total);
        // Sign-on and selection are left out: reportRequests starts at the click on the preview
        // button.
        state.counters["requests_per_slip"] = static_cast<double>(s.job.reportRequests) / static_cast<double>(s.job.slips);
        state.counters["peak_MB"] = s.job.peakKB / 1024.0;
    }
}

void BM_RowLookups(benchmark::State& state) {
    for (auto _ : state) {
        const SizeFigures& s = figuresFor(static_cast<int>(state.range(0)));
        if (!report(state, s, s.job.lookups)) return;
        // Rows are counted per call of the handler, so a record calculated twice counts twice.
        state.counters["rows_per_s"] = perSecond(static_cast<double>(s.job.rows), s.job.lookups);
        state.counters["requests_per_row"] = static_cast<double>(s.job.lookupRequests) / static_cast<double>(s.job.rows);
    }
}

void BM_SlipAssembly(benchmark::State& state) {
    for (auto _ : state) {
        const SizeFigures& s = figuresFor(static_cast<int>(state.range(0)));
        if (!report(state, s, s.job.assembly)) return;
        state.counters["slips_per_s"] = perSecond(static_cast<double>(s.job.slips), s.job.assembly);
        state.counters["requests_per_slip"] = static_cast<double>(s.job.slipRequests) / static_cast<double>(s.job.slips);
    }
}

// The engine's own share of the preparation: walking the records, working out the memos'
// texts and keeping the pages; the nationality texts' requests come from here.
void BM_PagePreparation(benchmark::State& state) {
    for (auto _ : state) {
        const SizeFigures& s = figuresFor(static_cast<int>(state.range(0)));
        // What remains of the preparation once both handlers are taken out: 10 s with 4 s of
        // lookups and 3 s of assembly leaves 3 s. The handlers are wrapped just before the report,
        // so their times lie within it.
        double engine = s.job.preparation - s.job.lookups - s.job.assembly;
        if (!report(state, s, engine)) return;
        state.counters["pages_per_s"] = perSecond(static_cast<double>(s.job.slips), engine);
        state.counters["requests_per_page"] =
            static_cast<double>(s.job.reportRequests - s.job.lookupRequests - s.job.slipRequests) /
            static_cast<double>(s.job.slips);
    }
}

void BM_PdfWriting(benchmark::State& state) {
    for (auto _ : state) {
        const SizeFigures& s = figuresFor(static_cast<int>(state.range(0)));
        if (!report(state, s, s.job.pdf)) return;
        state.counters["pages_per_s"] = perSecond(static_cast<double>(s.job.slips), s.job.pdf);
        // Scaled to make sizes comparable: 2.5 s for 500 slips gives 5 s per 1,000.
        state.counters["s_per_1000_pages"] = s.job.pdf * 1000 / static_cast<double>(s.job.slips);
    }
}

// The same document's texts, one cairo call per text: the floor the job is measured against.
void BM_Floor(benchmark::State& state) {
    for (auto _ : state) {
        const SizeFigures& s = figuresFor(static_cast<int>(state.range(0)));
        if (!report(state, s, s.floor.wall)) return;
        state.counters["pages_per_s"] = perSecond(static_cast<double>(s.job.slips), s.floor.wall);
        state.counters["peak_MB"] = s.floor.peakKB / 1024.0;
    }
}

// One iteration is enough, as figuresFor would return the same stored figures again. The first
// benchmark that runs for a size waits for all its runs, though it reports just its own part.
#define NM_SIZES(b) BENCHMARK(b)->Arg(2000)->Arg(20000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)
NM_SIZES(BM_MonthEndHostCommand);
NM_SIZES(BM_MonthEndJob);
NM_SIZES(BM_RowLookups);
NM_SIZES(BM_SlipAssembly);
NM_SIZES(BM_PagePreparation);
NM_SIZES(BM_PdfWriting);
NM_SIZES(BM_Floor);

// How the large run compares with the small one, and with the floor.
void printSummary() {
    std::map<int, const SizeFigures*> sizes;
    // Normally these figures are already there. If a filter on the command line left out the
    // benchmarks of a size, its runs are made here.
    for (int employees : {2000, 20000}) {
        const SizeFigures& s = figuresFor(employees);
        // One failed size drops the whole summary, since every line needs both.
        if (!s.error.empty()) return;
        sizes[employees] = &s;
    }
    const SizeFigures& small = *sizes[2000];
    const SizeFigures& large = *sizes[20000];
    // The headings are round numbers of slips; the line below them prints the real ones.
    std::printf("\nMonth-end job, host command        %8s %8s\n", "1,000", "10,000");
    std::printf("  slips                            %8lld %8lld\n", small.job.slips, large.job.slips);
    std::printf("  end to end (s)                   %8.2f %8.2f\n", small.host.wall, large.host.wall);
    std::printf("  floor (s)                        %8.2f %8.2f\n", small.floor.wall, large.floor.wall);
    // The limits in these labels are for the reader: nothing compares the values with them, and
    // the exit code does not depend on them.
    std::printf("  times the floor (at most 1.5)    %8.2f %8.2f\n", small.host.wall / small.floor.wall,
                large.host.wall / large.floor.wall);
    std::printf("  peak memory (MB)                 %8.1f %8.1f\n", small.host.peakKB / 1024.0, large.host.peakKB / 1024.0);
    std::printf("  PDF stage per 1,000 pages (s)    %8.2f %8.2f   (at most 1.03)\n",
                small.job.pdf * 1000 / static_cast<double>(small.job.slips),
                large.job.pdf * 1000 / static_cast<double>(large.job.slips));
    std::printf("  requests per slip                %8.2f %8.2f\n",
                static_cast<double>(small.job.reportRequests) / static_cast<double>(small.job.slips),
                static_cast<double>(large.job.reportRequests) / static_cast<double>(large.job.slips));
    std::printf("  large / small time (at most 10.5)   %8.2f\n", large.host.wall / small.host.wall);
    std::printf("  large / small memory (at most 1.5)  %8.2f\n",
                static_cast<double>(large.host.peakKB) / static_cast<double>(small.host.peakKB));
}

}  // namespace

int main(int argc, char** argv) {
    // The user's regional settings are Peru's, as in the README's command.
    setenv("LANG", "es_PE.UTF-8", 1);
    benchmark::Initialize(&argc, argv);
    // Stops on a mistyped option before hours of work could start with the wrong settings.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // Comes before the return from main, after which the work folder is deleted.
    printSummary();
    benchmark::Shutdown();
    return 0;
}
