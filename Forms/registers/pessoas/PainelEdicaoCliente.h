#pragma once
// The edit tab of the persons register ("Informe os dados do cliente"): besides what every
// person's tab holds, the user's own code, the contacts entry, the reference point, the credit
// limit and the map link.

#include "PainelEdicaoPessoa.h"

class ContatosCliente;
class MoedaEdit;

class PainelEdicaoCliente : public PainelEdicaoPessoa {
    Q_OBJECT
public:
    PainelEdicaoCliente(ContatosCliente *contatos, QWidget *pai);

    QLineEdit *EditReferencia, *EditPtRef;
    MoedaEdit *EditLimite;
    QLabel *LabelVerMapa;

Q_SIGNALS:
    void verMapa();
};
