#pragma once
// The view panel of the persons register ("Detalhes do Cliente selecionado"): besides what every
// person's panel shows, the birth date, the credit limit, the contacts, the map link and the four
// note totals.

#include "PainelDetalhesPessoa.h"

class QTableView;
class TotaisNotasCliente;

class PainelDetalhesCliente : public PainelDetalhesPessoa {
    Q_OBJECT
public:
    // `contatos` is the view grid of the person's contacts, laid out here.
    PainelDetalhesCliente(QTableView *contatos, QWidget *pai);

    QLabel *DetNascimento, *DetLimite;
    QLabel *LabelVerEnderecoMapa;
    QLabel *LabelNotasGeradas, *LabelEmAtraso, *LabelEmAberto, *LabelPago;

    void mostra(Query &pessoa) override;
    void mostraTotais(const TotaisNotasCliente &t);

Q_SIGNALS:
    void verMapa();
};
