#pragma once
// The providers of the pay slip module by name: the nine whose datasets carry a query text
// run the text that the client sends (their own defined text when none is sent); the others
// run the server's own query. Every request runs on a read-only connection of the backend
// (Backend.h), whichever engine it is.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appserver/Backend.h"
#include "data/DataPacket.h"

namespace appserver {

struct ParamDef {
    std::string name;
    data::FieldType type = data::FieldType::Unknown;
    data::ParamType kind = data::ParamType::Input;
};

struct ProviderDef {
    enum class Kind {
        ClientText,  // runs the client's command text
        Server,      // runs `query`; a client text is refused
    };
    std::string name;
    Kind kind = Kind::Server;
    // ClientText: the dataset's defined text, each line ended by CR LF.
    std::string defaultText;
    std::vector<ParamDef> params;
    // Server: the query, with ?1..?n for the parameters in list order, ?100 for the company
    // chosen with AsignaEmpresa, ?101 for the signed-on user and ?102 for the program.
    std::string query;
    // Server: the answer's fields; empty when they follow the schema.
    std::vector<data::FieldDef> fields;
    // Server: `query` with the session's placeholders numbered on from the parameters, and
    // which session value (0 company, 1 user, 2 program) each added number takes; made once.
    std::string numberedQuery;
    std::vector<int> sessionSlots;
};

// Every provider, in a fixed order.
const std::vector<ProviderDef>& providerCatalogue();
// Found without regard to case; null when unknown.
const ProviderDef* findProvider(std::string_view name);

// What the session adds to a request.
struct SessionContext {
    std::optional<int> company;
    std::string user;
    std::string program;
};

class ProviderRunner {
public:
    // The connection must outlive the runner.
    explicit ProviderRunner(ProviderConnection& connection);

    // Raises EDatabaseError "<provider>: <what went wrong>" for an unknown provider, a client
    // text that is not one read-only SELECT, a parameter without value, a failed query and a
    // request past its limits.
    data::DataPacket run(const data::ProviderRequest& request, const SessionContext& session) const;

private:
    data::DataPacket runClientText(const ProviderDef& def, const data::ProviderRequest& request) const;
    data::DataPacket runServerQuery(const ProviderDef& def, const data::ProviderRequest& request,
                                    const SessionContext& session) const;

    ProviderConnection& db_;
};

}  // namespace appserver
