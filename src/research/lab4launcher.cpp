// SPDX-FileCopyrightText: 2026 Лучевед authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The research window's door to lab work 4: the refraction lab opens with its title and the
// sample construction (r = 60 mm, legs 50 and 34 mm), whatever the pupil typed there before.

#include "researchwindow.h"

#include "shell/windowregistry.h"
#include "model/refraction.h"
#include "model/windownames.h"

#include <QLabel>
#include <QLineEdit>

namespace lucheved {

void ResearchWindow::command11Click()
{
    auto &registry = WindowRegistry::get();
    registry.hide(windows::research);
    registry.show(windows::lab4);
    // Shown first, so the lab has been created and loaded before its controls are set.
    QWidget *lab = registry.instance(windows::lab4);
    if (!lab)
        return;
    if (auto *title = lab->findChild<QLabel *>(QStringLiteral("Label1")))
        title->setText(refraction::titleText());
    const std::pair<const char *, const char *> samples[] = {{"Text1", "60"}, {"Text2", "50"}, {"Text3", "34"}};
    for (const auto &[name, value] : samples) {
        if (auto *box = lab->findChild<QLineEdit *>(QString::fromLatin1(name)))
            box->setText(QString::fromLatin1(value));
    }
}

} // namespace lucheved
