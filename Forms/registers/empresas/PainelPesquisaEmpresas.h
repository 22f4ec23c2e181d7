#pragma once
// The search panel of the companies register: the trade name ("Nome", line 7 of the list), code,
// date ranges, the legal name ("Razão Social", line 11) and the street ("Endereço", line 12).

#include "PainelPesquisaPessoa.h"

class PainelPesquisaEmpresas : public PainelPesquisaPessoa {
    Q_OBJECT
public:
    explicit PainelPesquisaEmpresas(QWidget *pai);

    QLineEdit *const PesqEditRazao;
};
