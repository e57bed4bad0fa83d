/*
 * Builds the preview window, sends the user's input to the preview model and shows the model's
 * state. Buttons, keys, the page number and the zoom list go through command(), which delivers
 * them to the form; the widgets are brought into line by showState and layoutPage when a change is
 * reported through applyOther. layoutPage sizes the page view, whose paintEvent draws the page
 * through cairo into an image and reuses it while page and scale stay the same. Both take the
 * scale from the peer, so the paper drawn fits the size laid out.
 */
#include "qt/PreviewPeer.h"

#include <cairo.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QTreeWidget>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>
#include <cmath>

#include "qt/PeerRegistry.h"
#include "report/Report.h"

namespace nmqt {
namespace {

using report::PreviewCommand;
using report::PreviewZoom;

// The model's own margin, in pixels, left on each side of the paper.
constexpr int kMargin = report::TfrxPreviewForm::kViewMargin;

// The zoom list's entries, in order.
constexpr int kWholePage = 0, kPageWidth = 1, kFactor = 2;

// Page sizes are in millimetres and the scale in pixels per millimetre: 210 at 3.78 is 793.8, so
// 794 pixels. The minimum of 1 keeps an empty page from giving an empty size.
QSize pixelSize(const report::PreparedPage& page, double scale) {
    return {std::max(1, static_cast<int>(std::lround(page.width * scale))),
            std::max(1, static_cast<int>(std::lround(page.height * scale)))};
}

}  // namespace

// Only builds the widgets and their connections. Ranges, texts and visibility come from the
// syncAll that the registrar calls after construction.
PreviewPeer::PreviewPeer(report::TfrxPreviewForm& preview) : FormPeer(preview), preview_(preview) {
    auto* layout = new QVBoxLayout(container());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QWidget(container());
    bar->setObjectName("BarraVista");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(bar);

    using P = report::TfrxPreviewForm;
    row->addWidget(addButton("BtnPrimera", "Primera", "Primera página", PreviewCommand::First, &P::First));
    row->addWidget(addButton("BtnAnterior", "Anterior", "Página anterior", PreviewCommand::Prior, &P::Prior));
    number_ = new QSpinBox(bar);
    number_->setObjectName("EdtPagina");
    number_->setToolTip("Ir a la página");
    // valueChanged also fires when showState sets the number, so the syncing check keeps the
    // model's own page from coming back as a user command.
    QObject::connect(number_, &QSpinBox::valueChanged, number_, [this, &preview](int value) {
        if (!syncing()) command([&preview, value] { preview.setPageNo(value); });
    });
    row->addWidget(number_);
    row->addWidget(addButton("BtnSiguiente", "Siguiente", "Página siguiente", PreviewCommand::Next, &P::Next));
    row->addWidget(addButton("BtnUltima", "Última", "Última página", PreviewCommand::Last, &P::Last));
    pageText_ = new QLabel(bar);
    pageText_->setObjectName("LblPagina");
    row->addSpacing(8);
    row->addWidget(pageText_);
    row->addSpacing(8);

    zoom_ = new QComboBox(bar);
    zoom_->setObjectName("CmbZoom");
    zoom_->setToolTip("Zoom");
    zoom_->addItems({"Página completa", "Ancho de página", "100 %"});
    // activated fires only for a choice by the user, not for setCurrentIndex, so no syncing check
    // is needed here.
    QObject::connect(zoom_, &QComboBox::activated, zoom_, [this, &preview](int index) {
        command([&preview, index] {
            if (index == kWholePage) preview.setZoomMode(PreviewZoom::WholePage);
            else if (index == kPageWidth) preview.setZoomMode(PreviewZoom::PageWidth);
            else preview.setZoomFactor(1);
        });
    });
    row->addWidget(zoom_);
    row->addWidget(addButton("BtnImprimir", "Imprimir", "Imprimir el reporte", PreviewCommand::Print, &P::Print));
    row->addWidget(addButton("BtnExportar", "Exportar a PDF", "Exportar el reporte a un documento PDF",
                             PreviewCommand::Export, &P::Export));
    row->addWidget(addButton("BtnExportarRapido", "PDF", "Exportar el reporte a PDF (rápido)",
                             PreviewCommand::ExportQuick, &P::ExportQuick));
    row->addWidget(addButton("BtnBuscar", "Buscar", "Buscar un texto en el reporte", PreviewCommand::Find, &P::Find));
    row->addWidget(addButton("BtnBuscarSiguiente", "Buscar siguiente", "Buscar la siguiente aparición del texto",
                             PreviewCommand::FindNext, &P::FindNext));
    row->addWidget(addButton("BtnAbrir", "Abrir", "Abrir un reporte guardado", PreviewCommand::Load, &P::Load));
    row->addWidget(addButton("BtnGuardar", "Guardar", "Guardar el reporte en un archivo", PreviewCommand::Save, &P::Save));
    row->addWidget(addButton("BtnIndice", "Índice", "Mostrar u ocultar el índice", PreviewCommand::Outline, &P::Outline));
    row->addWidget(addButton("BtnPagina", "Configurar página", "Ver el papel y los márgenes",
                             PreviewCommand::PageSetup, &P::PageSetup));
    // The action is empty, so a click changes nothing in the model; showState still asks the model
    // whether to show and enable the button.
    row->addWidget(addButton("BtnEditar", "Editar", "Editar la página (no permitido en este reporte)",
                             PreviewCommand::Edit, [](P&) {}));
    row->addWidget(addTools());
    row->addStretch(1);

    auto* body = new QWidget(container());
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    auto* outline = new QTreeWidget(body);
    outline->setObjectName("PanelIndice");
    outline->setHeaderLabel("Índice");
    outline->setFixedWidth(180);
    outline->setVisible(false);
    outline_ = outline;
    columns->addWidget(outline);
    layout->addWidget(body, 1);

    scroll_ = new QScrollArea(body);
    scroll_->setObjectName("VistaPagina");
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setAlignment(Qt::AlignCenter);
    // layoutPage sets the page view's size; a resizable widget would be stretched to the viewport
    // instead.
    scroll_->setWidgetResizable(false);
    page_ = new PageView(*this, scroll_);
    scroll_->setWidget(page_);
    // Resizes of the viewport reach layoutPage through eventFilter.
    scroll_->viewport()->installEventFilter(this);
    columns->addWidget(scroll_, 1);

    // The page keys turn pages, as the buttons do, wherever the focus is in the window.
    const std::pair<QKeySequence, void (P::*)()> keys[] = {
        {QKeySequence(Qt::Key_PageDown), &P::Next},
        {QKeySequence(Qt::Key_PageUp), &P::Prior},
        {QKeySequence(Qt::CTRL | Qt::Key_Home), &P::First},
        {QKeySequence(Qt::CTRL | Qt::Key_End), &P::Last},
    };
    // Each shortcut copies its method pointer, because the table of keys is gone when the
    // constructor returns.
    for (const auto& [sequence, run] : keys) {
        auto* shortcut = new QShortcut(sequence, widget());
        report::TfrxPreviewForm* preview = &preview_;
        QObject::connect(shortcut, &QShortcut::activated, shortcut, [this, preview, run = run] {
            command([preview, run] { (preview->*run)(); });
        });
    }
}

PreviewPeer::~PreviewPeer() = default;

QToolButton* PreviewPeer::addButton(const char* name, const char* text, const char* tip, PreviewCommand which,
                                    std::function<void(report::TfrxPreviewForm&)> run) {
    auto* button = new QToolButton(container());
    button->setObjectName(name);
    button->setText(QString::fromUtf8(text));
    button->setToolTip(QString::fromUtf8(tip));
    button->setAutoRaise(true);
    report::TfrxPreviewForm* preview = &preview_;
    QObject::connect(button, &QToolButton::clicked, button, [this, preview, run] {
        command([preview, run] { run(*preview); });
    });
    // showState walks this list, so a button made here needs no further code to follow offers()
    // and canRun().
    buttons_.emplace_back(which, button);
    return button;
}

QToolButton* PreviewPeer::addTools() {
    auto* button = new QToolButton(container());
    button->setObjectName("BtnHerramientas");
    button->setText("Herramientas");
    button->setToolTip("Zoom y pantalla completa");
    button->setAutoRaise(true);
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    report::TfrxPreviewForm* preview = &preview_;
    const std::pair<const char*, std::function<void()>> zooms[] = {
        {"Página completa", [preview] { preview->setZoomMode(PreviewZoom::WholePage); }},
        {"Ancho de página", [preview] { preview->setZoomMode(PreviewZoom::PageWidth); }},
        {"100 %", [preview] { preview->setZoomFactor(1); }},
    };
    for (const auto& [text, run] : zooms)
        QObject::connect(menu->addAction(QString::fromUtf8(text)), &QAction::triggered, menu,
                         [this, run = run] { command(run); });
    menu->addSeparator();
    fullScreen_ = menu->addAction("Pantalla completa");
    fullScreen_->setObjectName("AccPantallaCompleta");
    fullScreen_->setCheckable(true);
    // triggered fires for the user's action but not for setChecked, so showState can set the check
    // mark without running the command again.
    QObject::connect(fullScreen_, &QAction::triggered, menu, [this, preview](bool on) {
        command([preview, on] { preview->setFullScreen(on); });
    });
    button->setMenu(menu);
    tools_ = button;
    return button;
}

// The action is copied into the closure along with a reference to the form, and nothing is
// delivered when that reference is empty.
void PreviewPeer::command(const std::function<void()>& run) {
    ui::Ref<ui::Form> form(&preview_);
    userAction([form, run] {
        if (form) ui::application().deliver(form.get(), run);
    });
}

// State comes before layout, because showing the outline or going full screen changes the room for
// the page. If the viewport is resized later, eventFilter lays the page out again.
void PreviewPeer::syncAll() {
    FormPeer::syncAll();
    showState();
    layoutPage();
}

void PreviewPeer::applyOther(ui::Change what) {
    FormPeer::applyOther(what);
    // Only Selection drops the kept drawing. After a Style change, such as another zoom,
    // paintEvent draws anew only if the page or the scale differs.
    if (what == ui::Change::Selection || what == ui::Change::Style) {
        // Loaded pages may differ from the ones drawn under the same number.
        if (what == ui::Change::Selection && page_) page_->forget();
        showState();
        layoutPage();
    }
}

bool PreviewPeer::eventFilter(QObject* watched, QEvent* event) {
    // The whole-page and page-width zooms follow the size of the view.
    if (scroll_ && watched == scroll_->viewport() && event->type() == QEvent::Resize) layoutPage();
    // The resize is only observed here; the base class still decides whether the event goes on.
    return FormPeer::eventFilter(watched, event);
}

void PreviewPeer::showState() {
    // Narrowing the range can change the number by itself: from page 7 of 10 to a report of 3, the
    // box moves to 3 and signals it. The guard keeps that from turning the model's page.
    Syncing guard(*this);
    const int count = preview_.pageCount();
    // The range is set before the value because a spin box clamps its value: page 7 set while the
    // range still ended at 3 would show 3. Without pages the range is 0 to 0.
    number_->setRange(count > 0 ? 1 : 0, std::max(count, 0));
    number_->setValue(preview_.pageNo());
    number_->setVisible(preview_.offers(PreviewCommand::Next));
    number_->setEnabled(count > 1);
    pageText_->setText(toQString(preview_.pageNumberText()));
    for (auto& [which, button] : buttons_) {
        if (!button) continue;
        button->setVisible(preview_.offers(which));
        button->setEnabled(preview_.canRun(which));
    }
    zoom_->setVisible(preview_.offers(PreviewCommand::Zoom));
    if (outline_) outline_->setVisible(preview_.outlineVisible());
    if (tools_) tools_->setVisible(preview_.offers(PreviewCommand::FullScreen) || preview_.offers(PreviewCommand::Zoom));
    if (fullScreen_) {
        fullScreen_->setVisible(preview_.offers(PreviewCommand::FullScreen));
        fullScreen_->setChecked(preview_.fullScreen());
        QWidget* window = widget();
        // The window's state is compared first, so it is switched only when it differs from the
        // model's.
        if (preview_.fullScreen() && !window->isFullScreen()) window->showFullScreen();
        else if (!preview_.fullScreen() && window->isFullScreen()) window->showNormal();
    }
    switch (preview_.zoomMode()) {
    case PreviewZoom::WholePage: zoom_->setCurrentIndex(kWholePage); break;
    case PreviewZoom::PageWidth: zoom_->setCurrentIndex(kPageWidth); break;
    case PreviewZoom::Factor:
        // The entry's text follows the factor: 1.25 shows as "125 %".
        zoom_->setItemText(kFactor, QString::number(std::lround(preview_.zoomFactor() * 100)) + " %");
        zoom_->setCurrentIndex(kFactor);
        break;
    }
}

double PreviewPeer::scale() const {
    // The viewport is measured, not the scroll area, so the frame and visible scroll bars don't
    // count as room for the page.
    QWidget* view = scroll_->viewport();
    return preview_.pixelsPerMillimetre(view->width(), view->height(), view->logicalDpiX());
}

void PreviewPeer::layoutPage() {
    if (!page_) return;
    const report::PreparedPage blank;
    // Without pages a default page stands in, so the model isn't asked for a page it does not
    // have.
    const report::PreparedPage& shown = preview_.pageCount() > 0 ? preview_.page(preview_.pageNo()) : blank;
    const QSize paper = pixelSize(shown, scale());
    page_->resize(paper.width() + 2 * kMargin, paper.height() + 2 * kMargin);
    // Turning to a page of equal size leaves the widget's size unchanged, so the repaint has to be
    // requested.
    page_->update();
}

PageView::PageView(PreviewPeer& peer, QWidget* parent) : QWidget(parent), peer_(peer) {
    setObjectName("PaginaVista");
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    report::TfrxPreviewForm& preview = peer_.preview();
    if (preview.pageCount() == 0) return;
    const int pageNo = preview.pageNo();
    const double scale = peer_.scale();
    const QSize paper = pixelSize(preview.page(pageNo), scale);
    // The scales can be compared exactly, since cachedScale_ is a copy of the value last drawn
    // with.
    if (cached_.isNull() || cachedPage_ != pageNo || cachedScale_ != scale) {
        // The old picture is released before the new one is allocated, so two large pages aren't
        // held at once. If the allocation fails, the cache stays null and the next paint tries
        // again.
        cached_ = QImage();
        QImage picture(paper, QImage::Format_RGB32);
        if (picture.isNull()) return;  // too big to hold: nothing drawn rather than a failure
        picture.fill(Qt::white);
        // Cairo draws straight into the image's memory, without a copy. Both formats use 32 bits a
        // pixel with the same channel order, and the stride is the image's own. The picture must
        // therefore outlive the surface.
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            picture.bits(), CAIRO_FORMAT_RGB24, picture.width(), picture.height(), picture.bytesPerLine());
        cairo_t* cr = cairo_create(surface);
        // The drawing has to be finished when userAction returns, since the context and the locals
        // captured by reference are used up right after.
        userAction([&] { preview.drawPage(cr, pageNo, scale); });
        cairo_destroy(cr);
        // Pending drawing must be in the image's memory before the surface goes and the picture
        // moves into the cache.
        cairo_surface_flush(surface);
        cairo_surface_destroy(surface);
        cached_ = std::move(picture);
        cachedPage_ = pageNo;
        cachedScale_ = scale;
    }
    // A shadow 3 pixels right and down; the paper drawn next covers all but its right and bottom
    // edges.
    painter.fillRect(QRect(QPoint(kMargin + 3, kMargin + 3), paper), QColor(0, 0, 0, 80));
    painter.drawImage(kMargin, kMargin, cached_);
}

namespace {
// The preview is also a ui::Form, so its depth must be above that of an entry for its base classes
// for makePeer to choose this peer.
const PeerRegistrar<report::TfrxPreviewForm, PreviewPeer> kPreviewPeer(3);
}  // namespace

}  // namespace nmqt
