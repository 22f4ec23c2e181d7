#pragma once
// The view panel of the companies register ("Detalhes do Cliente selecionado"): besides what
// every person's panel shows, the trade name, the telephones, the e-mail and the logo.

#include "PainelDetalhesPessoa.h"

class ImagemLogotipo;

class PainelDetalhesEmpresa : public PainelDetalhesPessoa {
    Q_OBJECT
public:
    explicit PainelDetalhesEmpresa(QWidget *pai);

    QLabel *LabelFantasiaDet, *DetFantasia;
    MaskEdit *DetFone1, *DetFone2;
    QLabel *DetEmail;
    ImagemLogotipo *ImagemLogoDet;

    void mostra(Query &empresa) override;
    void defineTipoPessoa(bool juridica) override;
};
