#include "os/Printing.h"

#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

namespace os {
namespace {

constexpr int kConnectMilliseconds = 5000;
constexpr double kRequestSeconds = 30;

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

// The reason of the last failed request, in the user's words where we know it.
std::string lastError() {
    switch (cupsLastError()) {
    case IPP_STATUS_ERROR_NOT_FOUND: return "la impresora no existe.";
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: return "la impresora no acepta trabajos.";
    default: break;
    }
    const char* text = cupsLastErrorString();
    return text && *text ? text : "error desconocido.";
}

// A connection of our own, so that an absent server fails after a bounded wait instead of
// libcups's default of a long retry.
Connection connect() {
    const char* server = cupsServer();
    Connection http(httpConnect2(server, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                 kConnectMilliseconds, nullptr));
    if (!http) {
        std::string where = server;
        if (where.front() != '/') where += ":" + std::to_string(ippPort());
        throw EPrintError("No se puede conectar con el servicio de impresión (" + where + ").");
    }
    httpSetTimeout(http.get(), kRequestSeconds, nullptr, nullptr);
    return http;
}

struct IppDelete {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Answer = std::unique_ptr<ipp_t, IppDelete>;

// The text of an answer's attribute, or empty.
std::string text(ipp_t* answer, const char* name) {
    ipp_attribute_t* attribute = answer ? ippFindAttribute(answer, name, IPP_TAG_ZERO) : nullptr;
    const char* value = attribute ? ippGetString(attribute, 0, nullptr) : nullptr;
    return value ? value : "";
}

int integer(ipp_t* answer, const char* name) {
    ipp_attribute_t* attribute = answer ? ippFindAttribute(answer, name, IPP_TAG_ZERO) : nullptr;
    return attribute ? ippGetInteger(attribute, 0) : 0;
}

Answer ask(http_t* http, ipp_op_t operation, const char* uriName, const std::string& uri,
           std::initializer_list<const char*> wanted) {
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriName, nullptr, uri.c_str());
    std::vector<const char*> names(wanted);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(names.size()), nullptr, names.data());
    return Answer(cupsDoRequest(http, request, "/"));  // takes the request
}

// The queue's state and the reason it gives (the device's last message).
struct QueueState {
    bool stopped = false;
    std::string message;
};

QueueState queueState(http_t* http, const std::string& queue) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.c_str());
    Answer answer = ask(http, IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", uri,
                        {"printer-state", "printer-state-message"});
    return {integer(answer.get(), "printer-state") == IPP_PSTATE_STOPPED,
            text(answer.get(), "printer-state-message")};
}

// A device that fails does so as soon as it gets the job: the job is aborted or the queue
// stops. Watching it for a moment lets the user hear of it; a job still on its way after that
// is the print service's to finish.
constexpr auto kWatch = std::chrono::seconds(2);

std::string failureOf(http_t* http, const std::string& queue, int job) {
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(job);
    const auto deadline = std::chrono::steady_clock::now() + kWatch;
    for (;;) {
        Answer answer = ask(http, IPP_OP_GET_JOB_ATTRIBUTES, "job-uri", uri, {"job-state", "job-state-reasons"});
        const int state = integer(answer.get(), "job-state");
        if (state == IPP_JSTATE_COMPLETED || !answer) return {};
        // The service holds a job that its device failed; one held on purpose says so.
        const bool failedAndHeld = state == IPP_JSTATE_HELD &&
                                   text(answer.get(), "job-state-reasons") != "job-hold-until-specified";
        const QueueState printer = queueState(http, queue);
        if (state == IPP_JSTATE_ABORTED || state == IPP_JSTATE_CANCELED || failedAndHeld || printer.stopped)
            return printer.message.empty() ? "la impresora falló." : printer.message;
        if (std::chrono::steady_clock::now() > deadline) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
}

}  // namespace

std::vector<PrintQueue> printQueues() {
    Connection http = connect();
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(http.get(), &dests);
    const ipp_status_t status = cupsLastError();
    std::vector<PrintQueue> queues;
    for (int i = 0; i < count; ++i) {
        const cups_dest_t& dest = dests[i];
        if (dest.instance) continue;  // a saved set of options, not a queue of its own
        PrintQueue queue;
        queue.name = dest.name;
        if (const char* info = cupsGetOption("printer-info", dest.num_options, dest.options)) queue.description = info;
        queue.isDefault = dest.is_default != 0;
        const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest.num_options, dest.options);
        queue.acceptingJobs = !accepting || std::string_view(accepting) != "false";
        queues.push_back(std::move(queue));
    }
    cupsFreeDests(count, dests);
    // No queues and a failed request is a failure; no queues and a good answer is a service
    // without printers.
    if (count == 0 && status > IPP_STATUS_OK_EVENTS_COMPLETE && status != IPP_STATUS_ERROR_NOT_FOUND)
        throw EPrintError("El servicio de impresión no respondió: " + lastError());
    std::sort(queues.begin(), queues.end(),
              [](const PrintQueue& a, const PrintQueue& b) { return a.name < b.name; });
    return queues;
}

int printPdf(const std::string& queue, const std::filesystem::path& file, const std::string& title) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw EPrintError("No se puede leer el archivo \"" + file.string() + "\".");
    Connection http = connect();

    // A queue stopped by an earlier failure would only keep the job waiting.
    if (const QueueState state = queueState(http.get(), queue); state.stopped)
        throw EPrintError("No se pudo imprimir en «" + queue + "»: la impresora está detenida" +
                          (state.message.empty() ? "." : " (" + state.message + ")."));

    cups_option_t* options = nullptr;
    int optionCount = 0;
    optionCount = cupsAddOption("media", "iso_a4_210x297mm", optionCount, &options);
    optionCount = cupsAddOption("orientation-requested", "3", optionCount, &options);  // portrait
    optionCount = cupsAddOption("print-scaling", "none", optionCount, &options);
    const int job = cupsCreateJob(http.get(), queue.c_str(), title.c_str(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    const auto refused = [&] {
        return EPrintError("No se pudo imprimir en «" + queue + "»: " + lastError());
    };
    if (job == 0) {
        // libcups reports a queue it cannot find with the system's errno text: say it plainly.
        EPrintError error = refused();
        if (cups_dest_t* dest = cupsGetNamedDest(http.get(), queue.c_str(), nullptr)) {
            cupsFreeDests(1, dest);
            throw error;
        }
        throw EPrintError("No se pudo imprimir en «" + queue + "»: la impresora no existe.");
    }

    // From here on a failure cancels the job, so that the queue is left as it was.
    const auto cancel = [&] { cupsCancelJob2(http.get(), queue.c_str(), job, 0); };
    if (cupsStartDocument(http.get(), queue.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE) {
        EPrintError error = refused();
        cancel();
        throw error;
    }
    char buffer[64 * 1024];
    bool written = true;
    while (written && in) {
        in.read(buffer, sizeof buffer);
        if (in.gcount() > 0)
            written = cupsWriteRequestData(http.get(), buffer, static_cast<std::size_t>(in.gcount())) ==
                      HTTP_STATUS_CONTINUE;
    }
    const bool readWhole = in.eof();
    const ipp_status_t finished = cupsFinishDocument(http.get(), queue.c_str());
    if (!written || !readWhole || finished > IPP_STATUS_OK_EVENTS_COMPLETE) {
        EPrintError error = !readWhole ? EPrintError("No se puede leer el archivo \"" + file.string() + "\".")
                                       : refused();
        cancel();
        throw error;
    }
    if (const std::string failure = failureOf(http.get(), queue, job); !failure.empty()) {
        cancel();
        throw EPrintError("No se pudo imprimir en «" + queue + "»: " + failure);
    }
    return job;
}

void setPrintServer(const std::string& server) {
    cupsSetServer(server.empty() ? nullptr : server.c_str());
}

}  // namespace os
