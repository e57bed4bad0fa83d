#pragma once
// The report preview's window: a bar of buttons (first, previous, next and last page, the page
// number, the zoom, print and export, find, save and open, outline, page setup, edit and
// tools) over the page shown, beside the outline pane when it is shown; the page is drawn by the report engine when it
// is shown and only then. Every button runs the preview model's command; the window shows what
// the model says.

#include <QAction>
#include <QComboBox>
#include <functional>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>

#include "qt/FormPeer.h"
#include "report/Preview.h"

namespace nmqt {

class PageView;

class PreviewPeer : public FormPeer {
public:
    explicit PreviewPeer(report::TfrxPreviewForm& preview);
    ~PreviewPeer() override;

    report::TfrxPreviewForm& preview() const { return preview_; }
    void syncAll() override;
    // The scale at which the page is drawn now, in pixels per millimetre.
    double scale() const;
    // Sizes the page view for the page and the zoom (the view's size sets the scale of the
    // whole-page and page-width zooms).
    void layoutPage();

protected:
    void applyOther(ui::Change what) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* addButton(const char* name, const char* text, const char* tip,
                           report::PreviewCommand command, std::function<void(report::TfrxPreviewForm&)> run);
    QToolButton* addTools();
    void showState();
    // Runs a command of the model as the user's, its errors through the application's handling.
    void command(const std::function<void()>& run);

    report::TfrxPreviewForm& preview_;
    QPointer<QScrollArea> scroll_;
    QPointer<PageView> page_;
    QPointer<QSpinBox> number_;
    QPointer<QLabel> pageText_;
    QPointer<QComboBox> zoom_;
    QPointer<QWidget> outline_;
    QPointer<QToolButton> tools_;
    QPointer<QAction> fullScreen_;
    std::vector<std::pair<report::PreviewCommand, QPointer<QToolButton>>> buttons_;
};

// The page shown: white paper on the view's grey, the engine's drawing kept until the page
// or the scale changes.
class PageView : public QWidget {
public:
    PageView(PreviewPeer& peer, QWidget* parent);
    // Draws no more than the page shown, at most once per page and scale.
    void forget() { cached_ = QImage(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PreviewPeer& peer_;
    QImage cached_;
    int cachedPage_ = 0;
    double cachedScale_ = 0;
};

}  // namespace nmqt
