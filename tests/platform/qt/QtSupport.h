#pragma once
// Tests of the native windows: the Qt backend loaded as the application loads it, on Qt's
// offscreen platform, and helpers that find the widget of a control by its name.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>

#include "ui/Forms.h"

namespace nmqt::testing {

class NativeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void TearDown() override;
};

// The widget drawn for the control of that name (the peers name their widgets after their
// controls), or null.
template <class W = QWidget>
W* widgetNamed(const std::string& name) {
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QString::fromStdString(name))
            if (auto* typed = qobject_cast<W*>(w)) return typed;
    return nullptr;
}

}  // namespace nmqt::testing
