/*
 * Lays out the companies' view panel on a grid and fills it from the selected row. The base class
 * supplies the code, name, document, RG, address and remarks widgets. This class adds the trade
 * name, two masked telephones, the e-mail and the logo. The trade name and e-mail are bound by
 * column, while mostra sets the telephones by hand after the base has shown the rest.
 * defineTipoPessoa extends the base's version by hiding the trade name for a natural person.
 */
#include "PainelDetalhesEmpresa.h"

#include "ImagemLogotipo.h"
#include "CamposFormulario.h"
#include "MaskEdit.h"
#include "PainelEdicaoEmpresa.h"
#include "Query.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

using CamposFormulario::linha;

PainelDetalhesEmpresa::PainelDetalhesEmpresa(QWidget *pai)
    : PainelDetalhesPessoa({QStringLiteral("EM_"), QStringLiteral("Nome"), true, false, true}, pai)
{
    LabelFantasiaDet = rotulo(QStringLiteral("N. Fantasia"), "LabelFantasiaDet");
    DetFantasia = valor("DetFantasia");
    DetFone1 = valorMascarado(PainelEdicaoEmpresa::MascaraFone, "DetFone1");
    DetFone2 = valorMascarado(PainelEdicaoEmpresa::MascaraFone, "DetFone2");
    DetEmail = valor("DetEmail");
    liga(DetFantasia, QStringLiteral("EM_FANTASIA"));
    liga(DetEmail, QStringLiteral("EM_EMAIL"));
    ImagemLogoDet = new ImagemLogotipo("ImagemLogoDet", 100, this);

    auto *g = new QGridLayout(this);
    int l = 0;
    // The logo goes in first at row 0, spanning four rows in columns 2 and 3, so the first lines
    // added below run beside it.
    g->addWidget(ImagemLogoDet, l, 2, 4, 2, Qt::AlignRight | Qt::AlignTop);
    linha(g, l, {{rotulo(QStringLiteral("Código")), DetCodigo}});
    linha(g, l, {{LabelNomeDet, DetNome}});
    linha(g, l, {{LabelFantasiaDet, DetFantasia}});
    linha(g, l, {{LabelCPFDet, DetCPF}});
    linha(g, l, {{LabelRGDet, DetRG}}, 3);
    linhasEndereco(g, l);
    linha(g, l, {{rotulo(QStringLiteral("Telefone 1")), DetFone1}, {rotulo(QStringLiteral("Fone 2")), DetFone2}});
    linha(g, l, {{rotulo(QStringLiteral("E-mail")), DetEmail}}, 3);
    linha(g, l, {{rotulo(QStringLiteral("Observações")), DetObs}}, 3);
    // The row after the last one takes the spare height, which keeps the lines at the top of the
    // panel.
    g->setRowStretch(l, 1);
    g->setColumnStretch(1, 1);
}

void PainelDetalhesEmpresa::defineTipoPessoa(bool juridica)
{
    PainelDetalhesPessoa::defineTipoPessoa(juridica);
    // Only the caption's text is emptied, while the value is hidden.
    LabelFantasiaDet->setText(juridica ? QStringLiteral("N. Fantasia") : QString());
    DetFantasia->setVisible(juridica);
}

void PainelDetalhesEmpresa::mostra(Query &q)
{
    PainelDetalhesPessoa::mostra(q);
    // A telephone not given shows nothing rather than the blank mask.
    for (auto [caixa, campo] : {std::pair{DetFone1, "EM_FONE1"}, std::pair{DetFone2, "EM_FONE2"}}) {
        // The same value gets the mask only when it is not empty; an empty one clears the mask.
        const QString fone = texto(q, QLatin1String(campo));
        caixa->setMascara(fone.isEmpty() ? QString() : PainelEdicaoEmpresa::MascaraFone);
        caixa->setTexto(fone);
    }
}
