#include "data/ClientDataSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FakeServer_support.h"
#include "data/SClientDataSet.h"
#include "rtl/Exceptions.h"
#include "ui/Forms.h"
#include "ui/Reader.h"

namespace {

using data::FieldType;
using data::ParamType;
using rtl::Variant;

// The order of the members matters: the two references are initialized from root, so root has to
// be declared before them. Both components are added to root, and the struct holds plain
// references to them.
struct Module {
    ui::Component root;
    datatest::FakeConnection& connection = root.add<datatest::FakeConnection>("DCOMCnction");
    data::TClientDataSet& qry = root.add<data::TClientDataSet>("QryVacaciones");

    Module() {
        qry.setRemoteServer(&connection);
        qry.setProviderName("DtsPVacaciones");
        // The provider is registered under the same name the dataset asks for. Its packet has one
        // column and no rows, which is enough for an open to succeed in the tests that look at the
        // request and not at the data.
        connection.server->setProvider("DtsPVacaciones", data::DataPacket{{{"COD_EMPR", FieldType::Smallint}}, {}});
    }
    datatest::FakeServer& server() { return *connection.server; }
};

// The parameter list is compared by position, since a name may occur twice in it. FEC_INIC is
// added with 43739 and again with 43740, and both must arrive, as items 1 and 3, without being
// merged.
TEST(ClientDataSet, eachOpenSendsOneRequestWithTheParametersInListOrder) {
    Module m;
    auto& params = m.qry.params();
    params.add("COD_EMPR", FieldType::Smallint, ParamType::Input).setAsSmallInt(3);
    params.add("FEC_INIC", FieldType::DateTime, ParamType::Input).setAsDateTime(43739);
    // Added without a value on purpose: the parameter must still be sent, as null, so that the
    // ones after it keep their positions.
    params.add("FEC_FINA", FieldType::DateTime, ParamType::Input);
    params.add("FEC_INIC", FieldType::DateTime, ParamType::Input).setAsDateTime(43740);
    m.qry.setCommandText("SELECT * FROM NM_DIASN");

    m.qry.open();
    m.qry.open();  // already open: nothing is asked
    EXPECT_EQ(m.server().requestCount(), 1);
    const data::ProviderRequest& request = m.server().lastRequest();
    EXPECT_EQ(request.provider, "DtsPVacaciones");
    EXPECT_EQ(request.commandText, "SELECT * FROM NM_DIASN");
    ASSERT_EQ(request.params.size(), 4u);
    const char* names[] = {"COD_EMPR", "FEC_INIC", "FEC_FINA", "FEC_INIC"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(request.params[i].name, names[i]);
        EXPECT_EQ(request.params[i].paramType, ParamType::Input);
    }
    EXPECT_EQ(request.params[0].dataType, FieldType::Smallint);
    // The declared type has to reach the value too: 3 was set through setAsSmallInt and must
    // arrive as a Smallint variant, not as a wider integer.
    EXPECT_EQ(request.params[0].value.type(), rtl::VarType::Smallint);
    EXPECT_EQ(request.params[1].value, Variant::date(43739));
    EXPECT_TRUE(request.params[2].value.isNull());
    EXPECT_EQ(request.params[3].value, Variant::date(43740));

    m.qry.close();
    m.qry.open();
    // Closing and opening again asks a second time. The count is requested with the name in lower
    // case, so this also checks that the server matches provider names ignoring case.
    EXPECT_EQ(m.server().requestCount("dtspvacaciones"), 2);
    // A refresh of an open dataset goes back to the server, unlike a second open, which takes the
    // total from 2 to 3.
    m.qry.refresh();
    EXPECT_EQ(m.server().requestCount(), 3);
}

TEST(ClientDataSet, theScreenShowsTheWaitCursorWhileTheServerIsAsked) {
    Module m;
    std::vector<ui::Cursor> seen;
    m.server().setProvider("DtsPVacaciones", [&](const data::ProviderRequest&) {
        seen.push_back(ui::screen().cursor());
        return data::DataPacket{{{"COD_EMPR", FieldType::Smallint}}, {}};
    });
    m.qry.open();
    EXPECT_EQ(ui::screen().cursor(), ui::crDefault);
    // A cursor that the caller set for longer (a report's hourglass) stays as it is.
    ui::screen().setCursor(ui::crHourGlass);
    m.qry.close();
    m.qry.open();
    EXPECT_EQ(ui::screen().cursor(), ui::crHourGlass);
    ui::screen().setCursor(ui::crDefault);
    // An error of the server leaves the arrow again.
    m.server().failProvider("DtsPVacaciones", "ORA-03113");
    m.qry.close();
    EXPECT_THROW(m.qry.open(), rtl::EDatabaseError);
    EXPECT_EQ(ui::screen().cursor(), ui::crDefault);
    EXPECT_EQ(seen, (std::vector<ui::Cursor>{ui::crSQLWait, ui::crHourGlass}));
}

// The cases share one Module and build on each other, so their order matters: a prepare step
// changes just what differs from the state the case before it left.
TEST(ClientDataSet, openFailuresNameTheDatasetAndLeaveItClosed) {
    Module m;
    m.qry.setProviderName("");
    struct Case {
        std::function<void()> prepare;
        std::string message;
    };
    // The second case supplies the provider name and takes the server away, the third gives the
    // server back and makes the provider fail. The first two messages start with the dataset's
    // name; the third starts with the provider's, because that error comes from the server side.
    const Case cases[] = {
        {[&] {}, "QryVacaciones: Missing provider name"},
        {[&] { m.qry.setProviderName("DtsPVacaciones"); m.qry.setRemoteServer(nullptr); },
         "QryVacaciones: Missing remote server"},
        {[&] { m.qry.setRemoteServer(&m.connection); m.server().failProvider("DtsPVacaciones", "ORA-00942"); },
         "DtsPVacaciones: ORA-00942"},
    };
    for (const auto& c : cases) {
        c.prepare();
        try {
            m.qry.open();
            ADD_FAILURE() << c.message;
        } catch (const rtl::EDatabaseError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        // Checked after each failure, since a dataset left half open would turn the next open into
        // a call that does nothing, and the following case would then raise no error.
        EXPECT_FALSE(m.qry.active());
    }
}

// The dataset points to a connection it does not own. When the connection is destroyed first, that
// pointer has to become null, so that a later open raises a database error instead of following a
// dangling pointer.
TEST(ClientDataSet, theConnectionGoesAwayAndTheDatasetForgetsIt) {
    Module m;
    // From here on m.connection refers to a destroyed object, so neither it nor m.server() may be
    // used in the rest of the test.
    m.root.destroy(m.connection);
    EXPECT_EQ(m.qry.remoteServer(), nullptr);
    EXPECT_THROW(m.qry.open(), rtl::EDatabaseError);
}

// --- XML data packet -------------------------------------------------------------------------

class TempDir {
public:
    // The folder name joins the object's address and the test seed. Two TempDir objects alive at
    // the same time in one process have different addresses and so get different folders.
    TempDir() {
        path_ = std::filesystem::temp_directory_path() /
                ("nm-data-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(path_);
    }
    // Removes the folder with all its contents, also when a fatal assertion or an exception ends
    // the test early.
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Opened in binary mode so that the text is compared byte for byte, with no translation of line
// ends. A file that cannot be opened gives an empty string, which then fails the comparison in the
// caller.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Module's constructor has already run when this one starts, so root and qry are ready. The result
// is an open dataset of two records with five data fields and one calculated field; the second
// record holds the nulls and the control characters that the XML test needs.
struct Empresa : Module {
    Empresa() {
        // Takes and returns the concrete field type, so that calls such as setSize remain possible
        // on the result. Attaching to the dataset comes last, when the field already has its name
        // and its required flag.
        auto add = [this](auto& f, const char* name, bool required) -> auto& {
            f.setFieldName(name);
            f.setRequired(required);
            f.setDataSet(&qry);
            return f;
        };
        add(root.add<data::TSmallintField>("CdsCOD_EMPR"), "COD_EMPR", true);
        auto& ini = add(root.add<data::TStringField>("CdsINI_EMPR"), "INI_EMPR", true);
        ini.setSize(10);
        ini.setFixedChar(true);
        add(root.add<data::TBlobField>("CdsBMP_REPO"), "BMP_REPO", false);
        add(root.add<data::TFloatField>("CdsNIT_EMPR"), "NIT_EMPR", true);
        add(root.add<data::TDateTimeField>("CdsACT_HORA"), "ACT_HORA", false);
        auto& calc = add(root.add<data::TStringField>("CdsDtfNombre"), "DtfNombre", false);
        calc.setFieldKind(data::FieldKind::Calculated);
        // calc is a reference to a field held by root, so the capture stays good after this
        // constructor returns. The text it sets must not turn up in the saved file, because a
        // calculated field is not part of the stored data.
        qry.onCalcFields = [&calc](data::TDataSet&) { calc.setAsString("no se guarda"); };
        data::DataPacket p;
        p.fields = {{"COD_EMPR", FieldType::Smallint}, {"INI_EMPR", FieldType::String, 10},
                    {"BMP_REPO", FieldType::Blob}, {"NIT_EMPR", FieldType::Float},
                    {"ACT_HORA", FieldType::DateTime}};
        p.rows = {{Variant::smallint(1), Variant("Cía & \"Z\""), Variant("BM"), Variant(20100.5),
                   Variant::date(43743.5)},
                  {Variant::smallint(2), Variant("Tab\tLF\n"), Variant::null(), Variant(7.0), Variant::null()}};
        // Loads the rows and leaves the dataset open without calling open(), so the handler above
        // and the fields have to be in place before this line.
        qry.setData(p);
    }
};

TEST(ClientDataSet, savesTheRecordsAsAnXmlDataPacket) {
    Empresa m;
    // Moves to record 2 first, so that the check of recNo at the end can tell a restored position
    // from one left at the first record.
    m.qry.last();
    TempDir dir;
    std::string path = dir.file("empresa.xml");
    m.qry.saveToFile(path, data::DataPacketFormat::XML);
    // Null values are left out of their row: the second one has no BMP_REPO and no ACT_HORA. The
    // blob is written in Base64, so the bytes "BM" become Qk0=, and 43743.5 becomes noon of 5
    // October 2019, the half being half a day. Tab and line feed are written as &#9; and &#10;
    // because an XML parser would turn the raw characters into spaces inside an attribute.
    EXPECT_EQ(readFile(path),
              "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
              "<FIELD attrname=\"COD_EMPR\" fieldtype=\"i2\" required=\"true\"/>"
              "<FIELD attrname=\"INI_EMPR\" fieldtype=\"string\" required=\"true\" WIDTH=\"10\"/>"
              "<FIELD attrname=\"BMP_REPO\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/>"
              "<FIELD attrname=\"NIT_EMPR\" fieldtype=\"r8\" required=\"true\"/>"
              "<FIELD attrname=\"ACT_HORA\" fieldtype=\"dateTime\"/>"
              "</FIELDS><PARAMS/></METADATA><ROWDATA>"
              "<ROW COD_EMPR=\"1\" INI_EMPR=\"Cía &amp; &quot;Z&quot;\" BMP_REPO=\"Qk0=\" NIT_EMPR=\"20100.5\" "
              "ACT_HORA=\"20191005T12:00:00000\"/>"
              "<ROW COD_EMPR=\"2\" INI_EMPR=\"Tab&#9;LF&#10;\" NIT_EMPR=\"7\"/>"
              "</ROWDATA></DATAPACKET>");
    EXPECT_EQ(m.qry.recNo(), 2);  // saving does not move
}

TEST(ClientDataSet, theXmlDataPacketIsWellFormedWhateverTheTexts) {
    // Control characters and bytes that are not UTF-8 become U+FFFD; the rest stays.
    struct Caso {
        std::string texto;
        std::string escrito;
    };
    const Caso casos[] = {
        {std::string("a\0b", 3), "a\xEF\xBF\xBD" "b"},
        {"\x01\x1F\x7F", "\xEF\xBF\xBD\xEF\xBF\xBD\x7F"},
        {"\xFF\xC3", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // an encoded surrogate
        {"\xEF\xBF\xBE", "\xEF\xBF\xBD"},                               // U+FFFE
        {"Peña \xF0\x9F\x98\x80 <\r>", "Peña \xF0\x9F\x98\x80 &lt;&#13;&gt;"},
    };
    TempDir dir;
    for (const Caso& c : casos) {
        Module m;
        auto& campo = m.root.add<data::TStringField>("CdsNOM");
        campo.setFieldName("NOM");
        campo.setDataSet(&m.qry);
        data::DataPacket p;
        p.fields = {{"NOM", FieldType::String, 40}};
        p.rows = {{Variant(c.texto)}};
        m.qry.setData(p);
        const std::string path = dir.file("texto.xml");
        m.qry.saveToFile(path, data::DataPacketFormat::XMLUTF8);
        const std::string xml = readFile(path);
        EXPECT_NE(xml.find("<ROW NOM=\"" + c.escrito + "\"/>"), std::string::npos) << xml;
    }
}

// Covers three ways to fail: the folder does not exist, the target cannot be replaced, and the
// dataset is closed. The first two are file errors, the last a database error.
TEST(ClientDataSet, aFailedSaveRaisesAndLeavesNoFileBehind) {
    Empresa m;
    TempDir dir;
    std::string missingFolder = dir.file("no-such-folder/empresa.xml");
    try {
        m.qry.saveToFile(missingFolder);
        ADD_FAILURE();
    } catch (const rtl::EFCreateError& e) {
        // The message must carry the path the caller gave, not the name of some intermediate file.
        EXPECT_EQ(e.message(), "Cannot create file \"" + missingFolder + "\"");
    }
    // A folder in the way: the text is written beside it and then cannot take its place.
    std::string folder = dir.file("taken");
    std::filesystem::create_directory(folder);
    // The inner folder makes "taken" non-empty, so it cannot simply be removed or replaced to make
    // room for the file.
    std::filesystem::create_directory(folder + "/inside");
    EXPECT_THROW(m.qry.saveToFile(folder), rtl::EFCreateError);
    // The listing is not recursive, so "inside" does not appear in it. Finding just "taken" shows
    // that the text written beside it was deleted again and that the first attempt did not create
    // the absent folder.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, (std::vector<std::string>{"taken"}));

    m.qry.close();
    EXPECT_THROW(m.qry.saveToFile(dir.file("closed.xml")), rtl::EDatabaseError);
}

// --- Definitions -----------------------------------------------------------------------------

class DataModule : public ui::Component {
public:
    NM_COMPONENT_CLASS(TDtmPrueba)
    DataModule() {
        // The reader finds handlers by these strings, so they must match the names in the
        // definition text exactly as written there. An event that names an unpublished method
        // makes the read fail, as definitionErrorsNameTheProperty checks.
        publish("QryNmContrCalcFields", &DataModule::QryNmContrCalcFields);
        publish("QryNmContrAfterScroll", &DataModule::QryNmContrAfterScroll);
        publish("QryNmContrFOR_PAGOGetText", &DataModule::QryNmContrFOR_PAGOGetText);
    }
    void QryNmContrCalcFields(data::TDataSet& dataSet) {
        dataSet.fieldByName("DtfCodEmpl").setAsString("calc");
    }
    void QryNmContrAfterScroll(data::TDataSet&) { ++scrolls; }
    // Changes the displayed text for the stored value "G" and leaves it as it came for other
    // values. The stored value itself is not touched.
    void QryNmContrFOR_PAGOGetText(data::TField& sender, std::string& text, bool) {
        if (sender.asString() == "G") text = "BANCO";
    }
    int scrolls = 0;
};

constexpr std::string_view kConnection = R"(
object FrmPrueba: TForm
  object DCOMCnction: TFakeConnection
  end
end)";

// Adjacent quoted parts and #n character codes form one string: #13#10 is a CR LF pair and #243 is
// the letter ó. RemoteServer names a component of another root, and the three fields are nested in
// the dataset they belong to.
constexpr std::string_view kDataModule = R"(
object DtmPrueba: TDtmPrueba
  object QryNmContr: SClientDataSet
    Aggregates = <>
    CommandText = 'SELECT A.COD_EMPL'#13#10'FROM NM_CONTR A'#13#10
    Params = <
      item
        DataType = ftDateTime
        Name = 'FEC_INIC'
        ParamType = ptInput
      end
      item
        DataType = ftSmallint
        Name = 'COD_EMPR'
        ParamType = ptUnknown
        Value = 3
      end>
    ProviderName = 'DtsPNmContr'
    RemoteServer = FrmPrueba.DCOMCnction
    AfterScroll = QryNmContrAfterScroll
    OnCalcFields = QryNmContrCalcFields
    Company = 0
    SAuditFields = False
    SQL.Strings = (
      'SELECT A.COD_EMPL'
      'FROM NM_CONTR A')
    Left = 40
    Top = 8
    object QryNmContrCOD_EMPL: TFloatField
      FieldName = 'COD_EMPL'
      DisplayLabel = 'Identificaci'#243'n'
      DisplayFormat = 'DNI - 00000000'
    end
    object QryNmContrFOR_PAGO: TStringField
      FieldName = 'FOR_PAGO'
      OnGetText = QryNmContrFOR_PAGOGetText
      FixedChar = True
      Size = 1
    end
    object QryNmContrDtfCodEmpl: TStringField
      FieldKind = fkCalculated
      FieldName = 'DtfCodEmpl'
      Size = 20
      Calculated = True
    end
  end
end)";

// The data module is read before the form that holds its connection. The reference therefore has
// to wait, and is filled in when a root named FrmPrueba is read.
TEST(ClientDataSet, readsItsDefinitionWithParamsFieldsEventsAndAConnectionOfAnotherRoot) {
    DataModule dtm;
    ui::Reader::read(dtm, {kDataModule});
    auto& qry = dtm.get<data::SClientDataSet>("QryNmContr");
    EXPECT_EQ(qry.remoteServer(), nullptr);  // its form is not read yet
    ui::Component form;
    ui::Reader::read(form, {kConnection});
    auto& connection = form.get<datatest::FakeConnection>("DCOMCnction");
    EXPECT_EQ(qry.remoteServer(), &connection);

    EXPECT_EQ(qry.sql().lines(), (std::vector<std::string>{"SELECT A.COD_EMPL", "FROM NM_CONTR A"}));
    ASSERT_EQ(qry.params().count(), 2);
    EXPECT_EQ(qry.params()[0].dataType(), FieldType::DateTime);
    // The first item has no Value line, so the parameter keeps its type but is null; the second
    // takes its 3 from the text.
    EXPECT_TRUE(qry.params()[0].isNull());
    EXPECT_EQ(qry.params()[1].paramType(), ParamType::Unknown);
    EXPECT_EQ(qry.params()[1].dataType(), FieldType::Smallint);
    EXPECT_EQ(qry.params()[1].asInteger(), 3);

    ASSERT_EQ(qry.fieldCount(), 3);
    auto& employee = dtm.get<data::TFloatField>("QryNmContrCOD_EMPL");
    // Nesting decides which dataset a field is attached to, not who owns it: the owner is the
    // root, which is why dtm.get finds the field by name.
    EXPECT_EQ(employee.owner(), &dtm);
    EXPECT_EQ(employee.dataSet(), &qry);
    EXPECT_EQ(employee.displayLabel(), "Identificación");

    // The packet says cod_empl where the field says COD_EMPL, so the match has to ignore case.
    // DtfCodEmpl has no column here, which must not fail the open because it is calculated.
    data::DataPacket p;
    p.fields = {{"cod_empl", FieldType::Float}, {"FOR_PAGO", FieldType::FixedChar, 1}};
    p.rows = {{Variant(42.0), Variant("G")}};
    connection.server->setProvider("DtsPNmContr", p);
    qry.open();
    // The eight zeros of the format pad the number to eight digits, so 42 is shown as 00000042
    // after the literal prefix.
    EXPECT_EQ(employee.displayText(), "DNI - 00000042");
    EXPECT_EQ(qry.fieldByName("for_pago").displayText(), "BANCO");
    EXPECT_EQ(qry.fieldByName("DtfCodEmpl").asString(), "calc");
    // Opening a dataset that has records raises AfterScroll once, for the first record; nothing
    // else in this test moves it.
    EXPECT_EQ(dtm.scrolls, 1);
    // The line ends must reach the server as CR LF, including the pair after the last line.
    EXPECT_EQ(connection.server->lastRequest().commandText, "SELECT A.COD_EMPL\r\nFROM NM_CONTR A\r\n");
}

// The message gives the path to the property that failed. For a collection item the path names the
// collection without an index, as in D.Q.Params.DataType. For a field it goes straight from the
// root, D.F.FieldKind, even when the field is nested in Q, in line with the root being its owner.
TEST(ClientDataSet, definitionErrorsNameTheProperty) {
    struct Case {
        std::string_view text;
        std::string message;
    };
    const Case cases[] = {
        {"object D: TDtmPrueba\n object Q: TClientDataSet\n Params = <\n item\n DataType = ftNada\n end>\n end\nend",
         "Error reading D.Q.Params.DataType: Invalid property value"},
        {"object D: TDtmPrueba\n object Q: TClientDataSet\n AfterOpen = QryNmContrCalcFields2\n end\nend",
         "Error reading D.Q.AfterOpen: the form has no published method QryNmContrCalcFields2"},
        {"object D: TDtmPrueba\n object F: TFloatField\n end\nend",
         "Error reading D.F: the field must be declared inside a dataset, not in D"},
        {"object D: TDtmPrueba\n object Q: TClientDataSet\n object F: TFloatField\n FieldKind = fkNada\n end\n end\nend",
         "Error reading D.F.FieldKind: Invalid property value"},
    };
    for (const auto& c : cases) {
        // A new root for each case keeps components from an interrupted read, such as Q or F, out
        // of the next one.
        DataModule dtm;
        try {
            ui::Reader::read(dtm, {c.text});
            ADD_FAILURE() << c.text;
        } catch (const rtl::EReadError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

}  // namespace
