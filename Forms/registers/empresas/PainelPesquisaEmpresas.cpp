#include "PainelPesquisaEmpresas.h"

// PesqEditRazao only names the base's first text box, which the base constructor has already
// created.
PainelPesquisaEmpresas::PainelPesquisaEmpresas(QWidget *pai)
    : PainelPesquisaPessoa({7, QStringLiteral("EM.EM_"), QStringLiteral("EM.EM_FANTASIA"),
                            {"PesqEditRazao", QStringLiteral("Razão Social"), QStringLiteral("EM.EM_NOME"), true, 50},
                            {"PesqEditEndereco", QStringLiteral("Endereço"), QStringLiteral("LG.LG_NOME"), true, 50}},
                           pai),
      PesqEditRazao(PesqEditTexto)
{
}
