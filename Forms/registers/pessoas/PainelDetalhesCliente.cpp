/*
 * Builds the persons register's view panel on top of the person panel: it adds the birth date and
 * limit values, lays out the contacts grid, the map link and a group of four note totals, and
 * fills the limit and the totals when a record or its totals are shown. The map link only emits
 * verMapa.
 */
#include "PainelDetalhesCliente.h"

#include "CamposFormulario.h"
#include "MaskEdit.h"
#include "Query.h"
#include "TotaisNotasCliente.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

using CamposFormulario::linha;
#include <QTableView>

PainelDetalhesCliente::PainelDetalhesCliente(QTableView *contatos, QWidget *pai)
    : PainelDetalhesPessoa({QStringLiteral("CG_"), QStringLiteral("Cliente/ Forn."), false, true, false}, pai)
{
    DetNascimento = valor("DetNascimento");
    liga(DetNascimento, QStringLiteral("CG_DT_NASC"));
    DetLimite = valor("DetLimite");
    LabelVerEnderecoMapa = rotulo(QStringLiteral("<a href=\"#\">Ver Endereço no Mapa</a>"), "LabelVerEnderecoMapa");
    // The amounts: one line each, as long as they are.
    auto *notas = new QGroupBox(QStringLiteral("Notas promissórias"), this);
    auto *n = new QGridLayout(notas);
    int c = 0;
    for (auto [total, titulo, nome] : {std::tuple{&LabelNotasGeradas, "Notas Geradas", "LabelNotasGeradas"},
                                       std::tuple{&LabelEmAtraso, "Em atraso", "LabelEmAtraso"},
                                       std::tuple{&LabelEmAberto, "Em aberto", "LabelEmAberto"},
                                       std::tuple{&LabelPago, "Pago", "LabelPago"}}) {
        // Each label is both stored in its member and laid out here; no word wrap and no minimum
        // width let it take the width its amount needs.
        QLabel *l = *total = valor(nome);
        l->setWordWrap(false);
        l->setMinimumWidth(0);
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // Titles go on row 0 and amounts on row 1, one column per total, left to right.
        n->addWidget(new QLabel(QString::fromUtf8(titulo), notas), 0, c);
        n->addWidget(l, 1, c++);
    }

    auto *g = new QGridLayout(this);
    int l = 0;
    linha(g, l, {{rotulo(QStringLiteral("Código")), DetCodigo}});
    linha(g, l, {{LabelNomeDet, DetNome}}, 3);
    linha(g, l, {{LabelCPFDet, DetCPF}, {LabelRGDet, DetRG}});
    linhasEndereco(g, l);
    linha(g, l, {{rotulo(QStringLiteral("Nascimento")), DetNascimento}, {rotulo(QStringLiteral("Limite")), DetLimite}});
    linha(g, l, {{rotulo(QStringLiteral("Observações")), DetObs}}, 3);
    // The contacts grid, the link and the totals each take a whole row across all four columns.
    for (QWidget *w : std::initializer_list<QWidget *>{contatos, LabelVerEnderecoMapa, notas}) g->addWidget(w, l++, 0, 1, 4);
    // The empty stretched row below them takes the spare height, keeping the fields at the top.
    g->setRowStretch(l, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    connect(LabelVerEnderecoMapa, &QLabel::linkActivated, this, &PainelDetalhesCliente::verMapa);
}

void PainelDetalhesCliente::mostra(Query &p)
{
    PainelDetalhesPessoa::mostra(p);
    // With no row the limit is blanked rather than left from the previous person.
    DetLimite->setText(temLinha(p) ? p[QStringLiteral("CG_LIMITE_TOTAL")].asMoeda().formatado() : QString());
}

void PainelDetalhesCliente::mostraTotais(const TotaisNotasCliente &t)
{
    LabelNotasGeradas->setText(TotaisNotasCliente::valor(t.QryNotasGeradas).formatado());
    LabelEmAtraso->setText(TotaisNotasCliente::valor(t.QryNotasAtraso).formatado());
    LabelEmAberto->setText(TotaisNotasCliente::valor(t.QryNotasAberto).formatado());
    LabelPago->setText(TotaisNotasCliente::valor(t.QryNotasPago).formatado());
}
