/*
 * Turns window names into freshly built windows: a caller takes a name from names(), has create()
 * build it and passes the result to show(). The six shell windows are listed by hand in both
 * names() and create(), so one added to either must be added to the other. The exercises, numbered
 * 1 to 20, come from ExerciseRegistry in both.
 */
#include "shell/windowcatalog.h"

#include "framework/exercisewindow.h"
#include "shell/exerciseregistry.h"
#include "shell/frmaccueil.h"
#include "shell/frmauteur.h"
#include "shell/frmbilan.h"
#include "shell/frmid.h"
#include "shell/frminfo1.h"
#include "shell/frmpresentation.h"

using namespace Qt::StringLiterals;

namespace WindowCatalog {

QStringList names()
{
    QStringList list = {u"frmPresentation"_s, u"frmInfo1"_s,  u"frmId"_s,
                        u"frmAccueil"_s,      u"frmAuteur"_s, u"frmBilan"_s};
    // Numbers without a window are left out, so the list can hold fewer than 26 names.
    for (int n = 1; n <= 20; ++n)
        if (ExerciseRegistry::hasWindow(n))
            list << ExerciseRegistry::entry(n).windowName;
    return list;
}

QWidget *create(const QString &name)
{
    if (name == QLatin1String("frmPresentation"))
        return new frmPresentation;
    if (name == QLatin1String("frmInfo1"))
        return new frmInfo1;
    if (name == QLatin1String("frmId"))
        return new frmId;
    if (name == QLatin1String("frmAccueil"))
        return new frmAccueil;
    if (name == QLatin1String("frmAuteur"))
        return new frmAuteur;
    if (name == QLatin1String("frmBilan"))
        return new frmBilan;
    for (int n = 1; n <= 20; ++n)
        if (name == ExerciseRegistry::entry(n).windowName)
            return ExerciseRegistry::createWindow(n);
    return nullptr;
}

void show(QWidget *window)
{
    // The window must not be null: the cast would then fail and show() be called on nothing.
    if (auto *sealed = qobject_cast<SealedWindow *>(window))
        sealed->showOverScreen();
    else
        window->show();
}

} // namespace WindowCatalog
