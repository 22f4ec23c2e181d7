/*
 * Extends the person search with a birthday month box: the chosen month name is turned into 1 to
 * 12 and added as an SQL filter line after the base filters.
 */
#include "PainelPesquisaClientes.h"

#include "CaixaTexto.h"
#include "Query.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

const QStringList PainelPesquisaClientes::Meses = {
    QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),    QStringLiteral("ABRIL"),
    QStringLiteral("MAIO"),    QStringLiteral("JUNHO"),     QStringLiteral("JULHO"),    QStringLiteral("AGOSTO"),
    QStringLiteral("SETEMBRO"), QStringLiteral("OUTUBRO"),  QStringLiteral("NOVEMBRO"), QStringLiteral("DEZEMBRO")};

PainelPesquisaClientes::PainelPesquisaClientes(QWidget *pai)
    : PainelPesquisaPessoa({9, QStringLiteral("CG.CG_"), QStringLiteral("CG.CG_NOME"),
                            {"PesqEditContato", QStringLiteral("Contato"), QStringLiteral("CG.CG_CONTATOS"), false, 0},
                            {"PesqEditEndereco", QStringLiteral("Endereço/ Cidade"), QStringLiteral("CG.CG_ENDERECO_COMPLETO2"), true, 0}},
                           pai),
      PesqEditContato(PesqEditTexto)
{
    PesqEditAniver = new QComboBox(this);
    PesqEditAniver->setObjectName(QStringLiteral("PesqEditAniver"));
    PesqEditAniver->setEditable(true);
    // The box takes typed capitals, but typed text never becomes a new item.
    PesqEditAniver->setInsertPolicy(QComboBox::NoInsert);
    PesqEditAniver->addItems(Meses);
    maiusculas(PesqEditAniver->lineEdit());
    // Index -1 leaves no month chosen.
    PesqEditAniver->setCurrentIndex(-1);
    grade_->addWidget(new QLabel(QStringLiteral("Aniversário"), this), 3, 0);
    grade_->addWidget(PesqEditAniver, 3, 1);
    QWidget::setTabOrder(PesqEditEndereco, PesqEditAniver);
}

// indexOf gives -1 for unknown text, so the result is 0; "MARÇO" gives 2 + 1 = 3.
int PainelPesquisaClientes::numeroMes(const QString &mes) { return int(Meses.indexOf(mes)) + 1; }

void PainelPesquisaClientes::limpa()
{
    PainelPesquisaPessoa::limpa();
    PesqEditAniver->setCurrentIndex(-1);
    PesqEditAniver->setEditText(QString());
}

void PainelPesquisaClientes::aplicaFiltros(Query &lista)
{
    PainelPesquisaPessoa::aplicaFiltros(lista);
    const QString mes = PesqEditAniver->currentText();
    if (!mes.isEmpty() && mes != QLatin1String(" ")) {
        lista.sql[15] = QStringLiteral("AND (extract(month from CG.CG_DT_NASC) = :MES)");
        lista.defineParametro(QStringLiteral("MES"), numeroMes(mes));
    }
}
