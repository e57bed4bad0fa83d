// The pay slip form on the screen: every control of its definitions drawn where and as the
// model says, and the user's typing and clicks on the widgets running the model's handlers.

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include "QtSupport.h"
#include "payslip/CNmTavix.h"
#include "payslip/DNmTavix.h"
#include "payslip/Modulo_support.h"
#include "payslip/UNmRMenu.h"
#include "payslip/UNmTavix.h"
#include "rtl/DateTime.h"
#include "ui/Buttons.h"
#include "ui/Dialogs.h"
#include "ui/ExtCtrls.h"
#include "ui/Native.h"
#include "ui/StdCtrls.h"

namespace {

using nmqt::testing::widgetNamed;

class PaySlipOnScreen : public payslip::testing::ModuloTest {
protected:
    static void SetUpTestSuite() {
        ModuloTest::SetUpTestSuite();
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ui::loadNativeBackend();
    }
    void SetUp() override {
        ModuloTest::SetUp();
        handle_ = payslip::ZebLoad(payslip::testing::parametros());
        ASSERT_NE(handle_, 0u);
        ASSERT_TRUE(mensajes().empty()) << mensajes().front();
        forma_ = payslip::FrmNmTavix.get();
    }
    void TearDown() override {
        ModuloTest::TearDown();
        ui::nativeBackend()->processEvents();
    }
    static std::string fecha(int day) {
        return rtl::dateToStr(rtl::encodeDate(appserver::kDemoLastYear, 12, day));
    }
    // Types into the native edit and leaves it with Tab, as a person does.
    static void escribir(const char* edit, const std::string& text) {
        auto* widget = widgetNamed<QLineEdit>(edit);
        ASSERT_NE(widget, nullptr) << edit;
        QTest::mouseClick(widget, Qt::LeftButton);
        widget->selectAll();
        QTest::keyClicks(widget, QString::fromStdString(text));
        QTest::keyClick(widget, Qt::Key_Tab);
    }

    ui::WindowHandle handle_ = 0;
    payslip::TFrmNmTavix* forma_ = nullptr;
};

// Runs `user` on the first modal window that opens (a dialog's or a modal form's), as the person
// in front of it.
void whenModal(std::function<void(QWidget&)> user) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, user] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            user(*modal);
        }
    });
    timer->start(5);
}

// Native dialogs for one test, in place of the recording ones.
struct NativeDialogs {
    ui::DialogService* former = ui::setDialogService(&ui::nativeBackend()->dialogs());
    ~NativeDialogs() { ui::setDialogService(former); }
};

QString caption(const ui::Control& c) {
    return QString::fromStdString(c.caption());
}

// The next widget that Tab reaches in the screen's focus chain.
QWidget* nextByTab(QWidget* w) {
    for (QWidget* next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus) return next;
    return nullptr;
}

// Every control of the form, walked from the form down.
void eachControl(const ui::WinControl& parent, const std::function<void(ui::Control&)>& visit) {
    for (ui::Control* c : parent.controls()) {
        visit(*c);
        if (auto* w = dynamic_cast<ui::WinControl*>(c)) eachControl(*w, visit);
    }
}

TEST_F(PaySlipOnScreen, everyControlIsDrawnWhereAndAsTheModelSays) {
    auto* window = widgetNamed("FrmNmTavix");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(static_cast<ui::WindowHandle>(window->winId()), handle_) << "the load entry returns the native window";
    int checked = 0;
    eachControl(*forma_, [&](ui::Control& c) {
        SCOPED_TRACE(c.name());
        QWidget* w = widgetNamed(c.name());
        ASSERT_NE(w, nullptr);
        // A label that sizes itself may be wider on the screen, never narrower.
        if (dynamic_cast<ui::TLabel*>(&c)) {
            EXPECT_EQ(w->pos(), QPoint(c.left(), c.top()));
            EXPECT_EQ(w->height(), c.height());
            EXPECT_GE(w->width(), c.width());
        } else {
            EXPECT_EQ(w->geometry(), QRect(c.left(), c.top(), c.width(), c.height()));
        }
        EXPECT_EQ(!w->isHidden(), c.visible());
        EXPECT_EQ(w->isEnabled(), c.enabledInChain());
        if (auto* label = qobject_cast<QLabel*>(w); label && dynamic_cast<ui::TLabel*>(&c)) {
            EXPECT_EQ(label->text(), caption(c));
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            EXPECT_EQ(button->text(), caption(c));
        }
        if (auto* box = qobject_cast<QGroupBox*>(w)) {
            EXPECT_EQ(box->title(), caption(c));
        }
        if (auto* model = dynamic_cast<ui::TCheckBox*>(&c)) {
            EXPECT_EQ(qobject_cast<QCheckBox*>(w)->isChecked(), model->checked());
        }
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(edit->text(), QString::fromStdString(c.text()));
        }
        ++checked;
    });
    EXPECT_GT(checked, 50);

    // The date buttons wear the module's picture at the dressed size; the radio group draws
    // its items; the panel of the program code shows it.
    auto* fechaInicial = widgetNamed<QToolButton>("KFInicial");
    ASSERT_NE(fechaInicial, nullptr);
    EXPECT_FALSE(fechaInicial->icon().isNull());
    EXPECT_EQ(fechaInicial->size(), QSize(28, 28));
    auto* acumulados = widgetNamed<QAbstractButton>("RdGrpTablas_1");
    ASSERT_NE(acumulados, nullptr);
    EXPECT_EQ(acumulados->text(), "Acumulados");
    EXPECT_TRUE(widgetNamed<QAbstractButton>("RdGrpTablas_0")->isChecked());

    // The grid's columns, titles and widths are the definition's.
    auto* grid = widgetNamed<QTableView>("DBGFrm");
    ASSERT_NE(grid, nullptr);
    auto& model = forma_->get<data::TDBGrid>("DBGFrm");
    std::vector<std::string> titles = model.titles();
    ASSERT_EQ(grid->model()->columnCount(), static_cast<int>(titles.size()));
    for (int i = 0; i < static_cast<int>(titles.size()); ++i)
        EXPECT_EQ(grid->model()->headerData(i, Qt::Horizontal).toString(), QString::fromStdString(titles[i]));
    EXPECT_EQ(grid->columnWidth(0), 90);
    EXPECT_EQ(grid->columnWidth(1), 198);

    // The screen's focus chain follows the tab order of the definitions.
    EXPECT_EQ(nextByTab(widgetNamed("EdtFecInicial")), widgetNamed("EdtFecFinal"));
    EXPECT_EQ(nextByTab(widgetNamed("ChkBoxnom_norm")), widgetNamed("ChkBoxnom_adic"));
    EXPECT_EQ(nextByTab(widgetNamed("ChkBoxnom_prix")), widgetNamed("ChkBoxConFij1"));

    // The menus show their shortcuts.
    QStringList actions;
    for (QAction* a : window->findChildren<QAction*>()) actions << a->text();
    EXPECT_TRUE(actions.contains("QBE\tCtrl+Q")) << actions.join(", ").toStdString();
    EXPECT_TRUE(actions.contains("Administrador de Tareas\tAlt+Q"));
}

TEST_F(PaySlipOnScreen, typedDatesAndAClickOnSeleccionFillTheGrid) {
    escribir("EdtFecInicial", fecha(1));
    escribir("EdtFecFinal", fecha(31));
    ASSERT_TRUE(mensajes().empty()) << mensajes().front();
    EXPECT_EQ(forma_->get<ui::TEdit>("EdtFecInicial").text(), fecha(1));
    // Tab moved the model's focus, and the screen followed.
    ASSERT_NE(forma_->activeControl(), nullptr);
    EXPECT_NE(forma_->activeControl()->name(), "EdtFecFinal");
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "",
              forma_->activeControl()->name());

    auto* grid = widgetNamed<QTableView>("DBGFrm");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 0);
    QTest::mouseClick(widgetNamed<QToolButton>("DBQbe1"), Qt::LeftButton);
    ASSERT_TRUE(mensajes().empty()) << mensajes().front();

    data::TDataSet& empleados = *payslip::DtmNmTavix->QryNmContr;
    ASSERT_TRUE(empleados.active());
    ASSERT_GT(empleados.recordCount(), 0);
    EXPECT_EQ(grid->model()->rowCount(), empleados.recordCount());
    EXPECT_EQ(grid->model()->index(0, 0).data().toString().toStdString(), empleados.fieldByName("COD_EMPL").displayText());
    EXPECT_EQ(widgetNamed<QLabel>("LblNroReg")->text().toStdString(),
              "Número de Registros : " + std::to_string(empleados.recordCount()));
    // The current record has the focus colour; the others the row colours.
    EXPECT_EQ(grid->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 255));
    if (empleados.recordCount() > 1) {
        EXPECT_EQ(grid->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
    }
    // A click on a row moves the dataset, and the colours follow.
    if (empleados.recordCount() > 1) {
        QRect second = grid->visualRect(grid->model()->index(1, 1));
        // A move is one record's looked-up fields, as the model's own move asks them; the grid
        // does not read every row again.
        std::size_t asked = requests.size();
        empleados.setRecNo(2);
        const std::size_t oneMove = requests.size() - asked;
        empleados.setRecNo(1);
        asked = requests.size();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second.center());
        EXPECT_EQ(empleados.recNo(), 2);
        EXPECT_EQ(requests.size() - asked, oneMove);
        EXPECT_EQ(grid->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 255));
        // The click gave the grid the focus, and Tab inside it moves between its cells.
        EXPECT_EQ(forma_->activeControl(), &forma_->get<data::TDBGrid>("DBGFrm"));
        const int column = grid->currentIndex().column();
        QTest::keyClick(grid, Qt::Key_Tab);
        EXPECT_EQ(forma_->activeControl(), &forma_->get<data::TDBGrid>("DBGFrm"));
        EXPECT_EQ(grid->currentIndex().column(), column + 1);
    }
}

TEST_F(PaySlipOnScreen, thePointerShowsHintsAndTheShortcutsAndMenusRunTheirCommands) {
    // Hover: the status panel shows the hint while the pointer is over the button.
    QWidget* preliminar = widgetNamed("BitBtnPrelimin");
    QWidget* hint = widgetNamed("PnlHint");
    ASSERT_TRUE(preliminar && hint);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(preliminar, &enter);
    EXPECT_EQ(forma_->get<ui::TPanel>("PnlHint").caption(), "Presentación Preliminar");
    EXPECT_EQ(preliminar->toolTip(), "Presentación Preliminar");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(preliminar, &leave);
    EXPECT_EQ(forma_->get<ui::TPanel>("PnlHint").caption(), "Nubero HCM");

    // Ctrl+Q on the window runs the QBE item, which presses "Selección".
    escribir("EdtFecInicial", fecha(1));
    escribir("EdtFecFinal", fecha(31));
    std::size_t before = pedidos("DtsPNmContr").size();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : widgetNamed("FrmNmTavix"), Qt::Key_Q,
                    Qt::ControlModifier);
    EXPECT_EQ(pedidos("DtsPNmContr").size(), before + 1);
    EXPECT_GT(widgetNamed<QTableView>("DBGFrm")->model()->rowCount(), 0);

    // The menu item does the same as its shortcut.
    QAction* qbe = nullptr;
    for (QAction* a : widgetNamed("FrmNmTavix")->findChildren<QAction*>())
        if (a->text().startsWith("QBE")) qbe = a;
    ASSERT_NE(qbe, nullptr);
    qbe->trigger();
    EXPECT_EQ(pedidos("DtsPNmContr").size(), before + 2);
}

TEST_F(PaySlipOnScreen, theScreenCursorIsTheHourglassWhileTheModelSaysSo) {
    for (ui::Cursor busy : {ui::crHourGlass, ui::crSQLWait}) {
        ui::screen().setCursor(busy);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        ui::screen().setCursor(ui::crDefault);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(PaySlipOnScreen, aMessageBoxIsModalSpanishAndDisablesTheGridWhileOpen) {
    NativeDialogs native;

    QString title, text;
    QStringList buttons;
    bool gridEnabled = true;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        title = box->windowTitle();
        text = box->text();
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        gridEnabled = widgetNamed("DBGFrm")->isEnabled();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == "&No") b->click();
    });
    int answer = ui::MessageBox("¿Guardar los colores?", "Reporte Boleta ZELORIA", ui::MB_YESNO | ui::MB_ICONQUESTION);
    EXPECT_EQ(answer, ui::IDNO);
    EXPECT_EQ(title, "Reporte Boleta ZELORIA");
    EXPECT_EQ(text, QString::fromUtf8("¿Guardar los colores?"));
    EXPECT_EQ(buttons, (QStringList{"&Sí", "&No"}));
    EXPECT_FALSE(gridEnabled);
    EXPECT_TRUE(widgetNamed("DBGFrm")->isEnabled());
}

TEST_F(PaySlipOnScreen, theButtonsDialogsAreRealModalWindows) {
    NativeDialogs native;
    // The date button's calendar: the day chosen there goes into the edit.
    whenModal([](QWidget& dialog) {
        EXPECT_EQ(dialog.objectName(), "DialogoFecha");
        auto* calendar = dialog.findChild<QCalendarWidget*>("Calendario");
        ASSERT_NE(calendar, nullptr);
        calendar->setSelectedDate(QDate(appserver::kDemoLastYear, 12, 1));
        dialog.findChild<QPushButton*>("Aceptar")->click();
    });
    QTest::mouseClick(widgetNamed<QToolButton>("KFInicial"), Qt::LeftButton);
    EXPECT_EQ(forma_->get<ui::TEdit>("EdtFecInicial").text(), fecha(1));
    escribir("EdtFecFinal", fecha(31));

    // The selection's query dialog: a value for one field narrows the selection to it.
    std::string codigo;
    {
        auto& empleados = *payslip::DtmNmTavix->QryNmContr;
        whenModal([](QWidget& dialog) {
            ASSERT_EQ(dialog.objectName(), "DialogoSeleccion") << dialog.windowTitle().toStdString() << ": "
                                                               << (qobject_cast<QMessageBox*>(&dialog) ? qobject_cast<QMessageBox*>(&dialog)->text().toStdString() : "");
            dialog.findChild<QPushButton*>("Aceptar")->click();
        });
        QTest::mouseClick(widgetNamed<QToolButton>("DBQbe1"), Qt::LeftButton);
        ASSERT_GT(empleados.recordCount(), 1) << payslip::gDtFecIni << " " << payslip::gDtFecFin << " " << pedidos("DtsPNmContr").back().commandText;
        empleados.last();
        codigo = empleados.fieldByName("COD_EMPL").asString();
    }
    whenModal([codigo](QWidget& dialog) {
        EXPECT_EQ(dialog.objectName(), "DialogoSeleccion");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("QbeValor_SUE_BASI"), nullptr) << "an excluded field";
        auto* valor = dialog.findChild<QLineEdit*>("QbeValor_COD_EMPL");
        ASSERT_NE(valor, nullptr);
        valor->setText(QString::fromStdString(codigo));
        dialog.findChild<QPushButton*>("Aceptar")->click();
    });
    QTest::mouseClick(widgetNamed<QToolButton>("DBQbe1"), Qt::LeftButton);
    auto& empleados = *payslip::DtmNmTavix->QryNmContr;
    ASSERT_GT(empleados.recordCount(), 0);
    for (empleados.first(); !empleados.eof(); empleados.next()) EXPECT_EQ(empleados.fieldByName("COD_EMPL").asString(), codigo);
    EXPECT_NE(pedidos("DtsPNmContr").back().commandText.find("AND A.COD_EMPL = '" + codigo + "'"), std::string::npos);
    EXPECT_EQ(widgetNamed<QTableView>("DBGFrm")->model()->rowCount(), empleados.recordCount());

    // A cancelled query dialog leaves the selection as it was.
    std::size_t asked = pedidos("DtsPNmContr").size();
    whenModal([](QWidget& dialog) { dialog.findChild<QPushButton*>("Cancelar")->click(); });
    QTest::mouseClick(widgetNamed<QToolButton>("DBQbe1"), Qt::LeftButton);
    EXPECT_EQ(pedidos("DtsPNmContr").size(), asked);

    // The about box is the suite's modal form, drawn as such; its button closes it.
    QString programa;
    whenModal([&programa](QWidget& box) {
        EXPECT_EQ(box.objectName(), "FrmGnAcerc");
        programa = box.findChild<QLabel*>("LblPrograma")->text();
        QTest::mouseClick(box.findChild<QPushButton*>("BtnAceptar"), Qt::LeftButton);
    });
    QTest::mouseClick(widgetNamed("ImgNubero"), Qt::LeftButton);
    EXPECT_EQ(programa, "KNmTavix");
    EXPECT_EQ(widgetNamed("FrmGnAcerc"), nullptr) << "the box is freed after it closes";
}

TEST_F(PaySlipOnScreen, theOptionsDialogIsAFixedModalDialogThatItsButtonsClose) {
    NativeDialogs native;
    ui::Form& menu = *payslip::FrmMenu;
    QString title;
    QSize size;
    bool fixed = false;
    QString selected;
    whenModal([&](QWidget& dialog) {
        title = dialog.windowTitle();
        size = dialog.size();
        fixed = dialog.minimumSize() == dialog.maximumSize();
        for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
            if (b->objectName().startsWith("RdoGrpOpciones_") && b->isChecked()) selected = b->text();
        QTest::mouseClick(dialog.findChild<QPushButton*>("BitBtnAceptar"), Qt::LeftButton);
    });
    // Aceptar closes the dialog as Cancelar does, and closing a modal form cancels it.
    EXPECT_EQ(menu.ShowModal(), ui::mrCancel);
    EXPECT_EQ(title, "Listados Seguridad Social");
    EXPECT_EQ(size, QSize(263, 222));
    EXPECT_TRUE(fixed);
    EXPECT_EQ(selected, "Detallado");
    EXPECT_TRUE(widgetNamed("FrmMenu")->isHidden());
}

}  // namespace

TEST_F(PaySlipOnScreen, aClickOnPreliminarOpensThePreviewWindowWithAPagePerContract) {
    escribir("EdtFecInicial", fecha(1));
    escribir("EdtFecFinal", fecha(31));
    QTest::mouseClick(widgetNamed<QToolButton>("DBQbe1"), Qt::LeftButton);
    ASSERT_TRUE(mensajes().empty()) << mensajes().front();
    const int contratos = payslip::DtmNmTavix->QryNmContr->recordCount();
    ASSERT_GT(contratos, 1);

    QString titulo, pagina;
    bool soloCerrar = false;
    dialogs.answerModal([&](ui::Form& form) {
        QWidget* ventana = widgetNamed("frxPreviewForm");
        ASSERT_NE(ventana, nullptr);
        ASSERT_NE(form.peer(), nullptr);
        titulo = ventana->windowTitle();
        soloCerrar = (ventana->windowFlags() & Qt::WindowCloseButtonHint) &&
                     !(ventana->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        QTest::mouseClick(widgetNamed<QToolButton>("BtnUltima"), Qt::LeftButton);
        pagina = widgetNamed<QLabel>("LblPagina")->text();
        form.setModalResult(ui::mrCancel);
    });
    QWidget* preliminar = widgetNamed("BitBtnPrelimin");
    ASSERT_NE(preliminar, nullptr);
    QTest::mouseClick(preliminar, Qt::LeftButton);
    EXPECT_EQ(titulo, "Reporte Boleta ZELORIA");
    EXPECT_TRUE(soloCerrar);
    EXPECT_EQ(pagina.toStdString(), "Página " + std::to_string(contratos) + " de " + std::to_string(contratos));
    EXPECT_EQ(widgetNamed("frxPreviewForm"), nullptr);  // the preview and its window are gone
}
