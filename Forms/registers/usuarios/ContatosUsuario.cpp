/*
 * Builds once the table description for the user contacts (table, key, generator, query, captions
 * and per-class masks) that the shared ContatosCadastro code works from. The same description goes
 * both to every ContatosUsuario widget and to the static delete of one user's contacts.
 */
#include "ContatosUsuario.h"

namespace {

const ContatosCadastro::Definicao &definicao()
{
    // A function-local static initialized by a lambda is built on first use, once, and then
    // returned by reference to every caller.
    static const ContatosCadastro::Definicao d = [] {
        ContatosCadastro::Definicao c;
        c.tabela = QStringLiteral("USUARIOSCONTATOS");
        c.prefixo = QStringLiteral("USC");
        c.gerador = QStringLiteral("COD_USUARIOSCONTATOS");
        c.chave = {QStringLiteral("USC_CODIGO")};
        // Three SQL parts: the column list, the filter on the holder bound through :COD, and the
        // order by contact code.
        c.sql = {QStringLiteral("select USC_COD_CAD, USC_CODIGO, USC_CONTATO, USC_DETALHES, USC_TIPO, USC_TIPO2 from USUARIOSCONTATOS"),
                 QStringLiteral("WHERE USC_COD_CAD=:COD"), QStringLiteral("ORDER BY USC_CODIGO")};
        c.titulos = {QStringLiteral("Tipo de Contato"), QStringLiteral("Descrição do Contato"), QStringLiteral("Responsável/ Ramal")};
        c.nomeDetalhes = "EditDetalhes";
        c.rotuloDetalhes = true;
        c.gradeDetalhe = false;
        c.ordenaETeclaDel = false;
        c.formaAoDigitar = false;
        c.limpaSemContato = true;
        // Classes 1 and 3 carry an input mask, while class 2 has none. Class 3 has an empty third
        // caption.
        c.porClasse = {{1, {QStringLiteral("(##)####-#####"), QStringLiteral("Número do telefone"),
                            QStringLiteral("Responsável, Ramal, Detalhes")}},
                       {2, {QString(), QStringLiteral("Endereço Eletrônico"), QStringLiteral("Responsável, Detalhes")}},
                       {3, {QStringLiteral("(##)####-######"), QStringLiteral("Nº telefone"), {}}}};
        c.outraClasse = {};
        c.semTipo = {QString(), QStringLiteral("Contato Livre"), QStringLiteral("Detalhes, Observações")};
        c.resumoComTipo = true;
        c.fimTelefone = QStringLiteral(" - ");
        c.fimContato = QStringLiteral(" ");
        c.resumoPorCodigo = true;
        return c;
    }();
    return d;
}

} // namespace

ContatosUsuario::ContatosUsuario(QWidget *pai) : ContatosCadastro(definicao(), pai) {}

// Passes the same description, so the delete works on the same table and key as the widget.
void ContatosUsuario::excluiDoUsuario(Transacao &tr, int codigoUsuario) { excluiDoTitular(definicao(), tr, codigoUsuario); }
