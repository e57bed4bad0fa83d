#pragma once
// The providers of the pay slip module by name: the nine whose datasets carry a query text
// run the text that the client sends (their own defined text when none is sent); the others
// run the server's own query. Every request runs on a read-only connection.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appserver/Database.h"
#include "appserver/Schema.h"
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

// Makes a read-only connection fit for clients' texts: writes, ATTACH, PRAGMA and
// transactions are refused by an authorizer, and the private tables cannot be read.
void guardProviderConnection(Database& db);

class ProviderRunner {
public:
    // The connection must be read-only and guarded (see LocalServer); both must outlive this.
    ProviderRunner(const Database& readOnly, const ColumnDictionary& dictionary);

    // Raises EDatabaseError "<provider>: <what went wrong>" for an unknown provider, a client
    // text that is not one read-only SELECT, a parameter without value and a failed query.
    data::DataPacket run(const data::ProviderRequest& request, const SessionContext& session) const;

private:
    data::DataPacket runClientText(const ProviderDef& def, const data::ProviderRequest& request) const;
    data::DataPacket runServerQuery(const ProviderDef& def, const data::ProviderRequest& request,
                                    const SessionContext& session) const;
    std::string orderByResultColumns(const std::string& text) const;

    const Database& db_;
    const ColumnDictionary& dictionary_;
};

}  // namespace appserver
