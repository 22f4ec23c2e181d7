#pragma once
// The contacts of the user being shown or edited (`USUARIOSCONTATOS`): one list, captions of the
// contact and responsible/extension boxes after the type's class, and the summary stored in
// `US_CONTATOS` ("{type}: {contact} {detail}" in `USC_CODIGO` order).

#include "ContatosCadastro.h"

class ContatosUsuario : public ContatosCadastro {
    Q_OBJECT
public:
    explicit ContatosUsuario(QWidget *pai);

    // Deletes every contact of a user inside `tr` (not committed here).
    static void excluiDoUsuario(Transacao &tr, int codigoUsuario);
};
