#pragma once
// The module loaded against the real application server on a small demo database, with
// every provider request that the server receives kept for the tests to read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "appserver/DemoDatabase.h"
#include "appserver/LocalServer.h"
#include "appserver/TestDatabase.h"
#include "data/ServerClasses.h"
#include "framework/SessionValues.h"
#include "payslip/CNmTavix.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

namespace payslip::testing {

// The load parameters of a signed-on demo user.
inline ParametrosCarga parametros(std::string version = "2.5;27/12/2026", std::string filtro = "") {
    ParametrosCarga p;
    p.p[0] = "cualquier cosa";
    p.p[1] = "LOCAL";
    p.p[2] = "L0";
    p.p[3] = "servidor";
    p.p[4] = "DEMO";
    // The same constant goes into the demo database in SetUpTestSuite; the two must agree for the
    // sign-on to succeed.
    p.p[5] = std::string(appserver::testing::kPassword);
    p.p[6] = "1C0000S";
    p.p[7] = std::move(filtro);
    p.p[8] = std::move(version);
    return p;
}

// The local server, keeping a copy of every provider request and the name of every member
// called before it answers.
class RecordingServer final : public data::AppServer {
public:
    RecordingServer(std::shared_ptr<data::AppServer> inner, std::vector<data::ProviderRequest>& log,
                    std::vector<std::string>& members)
        : inner_(std::move(inner)), log_(log), members_(members) {}
    data::DataPacket getRecords(const data::ProviderRequest& request) override {
        log_.push_back(request);
        return inner_->getRecords(request);
    }
    rtl::Variant invoke(std::string_view member, std::span<rtl::Variant> args) override {
        members_.emplace_back(member);
        return inner_->invoke(member, args);
    }

private:
    std::shared_ptr<data::AppServer> inner_;
    std::vector<data::ProviderRequest>& log_;
    std::vector<std::string>& members_;
};

class ModuloTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<appserver::testing::TempFolder>();
        appserver::DemoOptions options;
        options.employees = 6;
        options.months = 2;
        options.password = std::string(appserver::testing::kPassword);
        options.hashIterations = 1000;
        appserver::writeDemoDatabase(baseDatos(), options);
    }
    static void TearDownTestSuite() { folder_.reset(); }
    // Dereferences the folder, so it is valid only between SetUpTestSuite and TearDownTestSuite.
    static std::filesystem::path baseDatos() { return *folder_ / "demo.db"; }

    void SetUp() override {
        setenv("NUBERO_DB", baseDatos().c_str(), 1);
        setenv("NUBERO_REGISTRY", (*folder_ / "registro.ini").c_str(), 1);
        data::registerServerClass(std::string(appserver::kLocalServerClassId),
                                  [this](const data::ServerIdentity&) {
                                      std::shared_ptr<data::AppServer> local =
                                          appserver::LocalServer::fromSettings();
                                      return std::make_shared<RecordingServer>(local, requests, llamadas);
                                  });
    }
    void TearDown() override {
        payslip::ZebUnLoad();
        ui::application().reset();
        framework::LiberarSesion();
        data::registerServerClass(std::string(appserver::kLocalServerClassId), {});
    }
    // The text of every message the user saw.
    std::vector<std::string> mensajes() const {
        std::vector<std::string> out;
        for (const auto& c : dialogs.calls) out.push_back(c.text);
        return out;
    }
    // The requests that reached one provider, oldest first.
    std::vector<data::ProviderRequest> pedidos(std::string_view provider) const {
        std::vector<data::ProviderRequest> out;
        for (const auto& r : requests)
            if (r.provider == provider) out.push_back(r);
        return out;
    }

    // How many times the server's member of that name was called.
    long llamadasA(std::string_view member) const { return std::count(llamadas.begin(), llamadas.end(), member); }

    ui::RecordingDialogs dialogs;
    std::vector<data::ProviderRequest> requests;
    std::vector<std::string> llamadas;
    inline static std::unique_ptr<appserver::testing::TempFolder> folder_;
};

}  // namespace payslip::testing
