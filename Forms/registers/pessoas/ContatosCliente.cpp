/*
 * Builds the fixed settings of the person's contacts once and hands them to the shared
 * ContatosCadastro, both for the widget and for deleting a person's contacts.
 */
#include "ContatosCliente.h"

namespace {

const ContatosCadastro::Definicao &definicao()
{
    // The static lambda builds the settings on the first call only; every later call,
    // excluiDaPessoa's included, gets the same object.
    static const ContatosCadastro::Definicao d = [] {
        ContatosCadastro::Definicao c;
        c.tabela = QStringLiteral("CADASTROSCONTATOS");
        c.prefixo = QStringLiteral("CGC");
        c.gerador = QStringLiteral("COD_CADASTROSCONTATOS");
        c.chave = {QStringLiteral("CGC_CODIGO"), QStringLiteral("CGC_COD_CAD")};
        c.sql = {QStringLiteral("select CGC_COD_CAD, CGC_CODIGO, CGC_CONTATO, CGC_DETALHES, CGC_TIPO, CGC_TIPO2  from CADASTROSCONTATOS"),
                 QString(), QStringLiteral("WHERE CGC_COD_CAD=:COD"), QString(), QStringLiteral("ORDER BY CGC_CODIGO")};
        c.titulos = {QStringLiteral("Tipo de Contato"), QStringLiteral("Telefone, E-mail, Contato..."),
                     QStringLiteral("Obs., Responsável, Ramal...")};
        c.nomeDetalhes = "EditObsContato";
        c.rotuloDetalhes = false;
        c.gradeDetalhe = true;
        c.ordenaETeclaDel = true;
        c.formaAoDigitar = true;
        c.limpaSemContato = false;
        const QString telefone = QStringLiteral("Nº telefone");
        // Classes 1 and 3 get their phone masks and the phone caption, class 2 the e-mail caption;
        // the type name "FONE 0800" has its own mask.
        c.porClasse = {{1, {QStringLiteral("(##)#########"), telefone, {}}},
                       {2, {QString(), QStringLiteral("E-mail"), {}}},
                       {3, {QStringLiteral("(##)##########"), telefone, {}}}};
        c.porNome = {{QStringLiteral("FONE 0800"), {QStringLiteral("####-#######"), telefone, {}}}};
        // The chained assignment gives any other class and a contact with no type the same
        // unmasked "Contato" caption.
        c.outraClasse = c.semTipo = {QString(), QStringLiteral("Contato"), {}};
        c.resumoComTipo = false;
        c.fimTelefone = c.fimContato = QStringLiteral(" ");
        c.resumoPorCodigo = false;
        return c;
    }();
    return d;
}

} // namespace

ContatosCliente::ContatosCliente(QWidget *pai) : ContatosCadastro(definicao(), pai), EditObsContato(EditDetalhes)
{
}

void ContatosCliente::excluiDaPessoa(Transacao &tr, int codigoPessoa) { excluiDoTitular(definicao(), tr, codigoPessoa); }
