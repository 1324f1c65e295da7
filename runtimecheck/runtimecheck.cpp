#include "runtimecheck.h"

#include <QMessageBox>

namespace runtimecheck {

QMessageBox *createBox()
{
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Fondalis"),
                                QStringLiteral("Fondalis déja installé"), QMessageBox::Ok);
    box->setObjectName(QStringLiteral("msgFondalis"));
    box->setTextFormat(Qt::PlainText);
    return box;
}

int run()
{
    QMessageBox *box = createBox();
    box->exec(); // OK or the close button: either way the program ends
    delete box;
    return 0;
}

} // namespace runtimecheck
