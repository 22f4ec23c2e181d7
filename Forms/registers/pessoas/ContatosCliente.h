#pragma once
// The contacts of the person being shown or edited (`CADASTROSCONTATOS`), with a second grid in
// the view panel; the entry's detail box is the remark ("Obs."). The stored `CG_CONTATOS` holds
// each contact followed by a blank, its remark and a blank, a phone of class 1 by its digits.

#include "ContatosCadastro.h"

class ContatosCliente : public ContatosCadastro {
    Q_OBJECT
public:
    explicit ContatosCliente(QWidget *pai);

    QLineEdit *const EditObsContato; // the remark: the detail box

    // Deletes every contact of a person inside `tr` (not committed here).
    static void excluiDaPessoa(Transacao &tr, int codigoPessoa);
};
