#pragma once
// The edit tab of the companies register ("Informe os dados da empresa"): besides what every
// person's tab holds, the telephones, e-mail and site, and the logo area; the window's save and
// cancel buttons stand at its foot.

#include "PainelEdicaoPessoa.h"

class ImagemLogotipo;

class PainelEdicaoEmpresa : public PainelEdicaoPessoa {
    Q_OBJECT
public:
    static inline const QString MascaraFone = QStringLiteral("!\\(99)9999-99999;0;_");

    explicit PainelEdicaoEmpresa(QWidget *pai);

    QLineEdit *EditEmail, *EditSite;
    MaskEdit *EditFone1, *EditFone2;
    QLabel *LabelExcluirLogotipo;
    QPushButton *ButLogotipo;
    ImagemLogotipo *ImagemLogo;

    void setEditando(bool editando) override;
    // The window's save and cancel buttons, laid out at the foot of the tab.
    void poeBotoes(QPushButton *gravar, QPushButton *cancelar);

private:
    QHBoxLayout *botoes_;
};
