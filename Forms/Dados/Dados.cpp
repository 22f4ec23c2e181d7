/*
 * Holds the single shared data module: the constructor registers the instance in a file-level
 * pointer that instancia and existe read, then stores the SQL text of every shared query and the
 * hooks of the write queries. The login calls carregaRegistro, which fills the installation values
 * that nomeBanco turns into a database name, and then conecta, which closes everything through
 * FechaTabelas before attaching again, turns the file's forced writes back on and starts
 * TransacaoPadrao. FechaTabelas stops the parallel reads, cancels pending edits, closes the 28
 * queries that consultas lists and disconnects; the destructor runs it as well.
 */
#include "Dados.h"
#include "ErroBD.h"
#include "Registro.h"

#include "Relogio.h"

#include <QDir>

namespace {
// Set by the constructor and cleared by the destructor of that same instance, so with several
// modules it points at the last one created.
Dados *g_dados = nullptr;

const QStringList kFlagsPermissao = {
    QStringLiteral("PUS_ADMIN"), QStringLiteral("PUS_QUADRO_AVISOS"), QStringLiteral("PUS_BACKUP"),
    QStringLiteral("PUS_RESTORE"), QStringLiteral("PUS_NOTASPROMIS_Q"),
};
const QStringList kAreas = {QStringLiteral("LOCALIDADES"), QStringLiteral("CLIENTES"), QStringLiteral("EMPRESAS"),
                            QStringLiteral("USUARIOS"), QStringLiteral("NOTASPROMIS")};
} // namespace

// Queries keep references to DataBase and to their transaction. Members are built in the order the
// class declares them, and DataBase and every transaction come before every query, so each
// reference points at an object that is already constructed.
Dados::Dados(QObject *parent)
    : QObject(parent),
      TransacaoPadrao(DataBase, QStringLiteral("Transacao")),
      Leituras(DataBase),
      TransLiberaPermissoes(DataBase, QStringLiteral("TransLiberaPermissoes")),
      TransConfigs(DataBase, QStringLiteral("TransConfigs")),
      TransEmpresa(DataBase, QStringLiteral("TransEmpresa")),
      TransLembretes(DataBase, QStringLiteral("TransLembretes")),
      TransGravaCidade(DataBase, QStringLiteral("TransGravaCidade")),
      TransGravaBairro(DataBase, QStringLiteral("TransGravaBairro")),
      TransGravaLogradouro(DataBase, QStringLiteral("TransGravaLogradouro")),
      TransGravaConfigs(DataBase, QStringLiteral("TransGravaConfigs")),
      TransGravaEmpresa(DataBase, QStringLiteral("TransGravaEmpresa")),
      TransUsuarios(DataBase, QStringLiteral("TransUsuarios")),
      TransSQL(DataBase, QStringLiteral("TransSQL")),
      QryLiberaPermissoes(DataBase, TransLiberaPermissoes, this),
      QryConfigs(DataBase, TransConfigs, this),
      QryEmpresa(DataBase, TransEmpresa, this),
      QryVerificaEmpresas(DataBase, TransEmpresa, this),
      QryAniversariantesHojeCount(DataBase, TransLembretes, this),
      QryAniversariantesMesCount(DataBase, TransLembretes, this),
      QryPromissoriasHoje(DataBase, TransLembretes, this),
      QryPromissoriasSemana(DataBase, TransLembretes, this),
      QryPromissoriasVencidas(DataBase, TransLembretes, this),
      QryPromissoriasEmitidas(DataBase, TransLembretes, this),
      LookupEstados(DataBase, TransacaoPadrao, this),
      LookupCidades(DataBase, TransacaoPadrao, this),
      LookupBairros(DataBase, TransacaoPadrao, this),
      LookupLogradouros(DataBase, TransacaoPadrao, this),
      LookupEmpresas(DataBase, TransacaoPadrao, this),
      LookupUsuarios(DataBase, TransacaoPadrao, this),
      LookupCadastros(DataBase, TransacaoPadrao, this),
      LookupEmpresasNP(DataBase, TransacaoPadrao, this),
      LookupClientesNP(DataBase, TransacaoPadrao, this),
      LookupEmpresasRecibo(DataBase, TransacaoPadrao, this),
      QryGravaCidade(DataBase, TransGravaCidade, this),
      QryGravaBairro(DataBase, TransGravaBairro, this),
      QryGravaLogradouro(DataBase, TransGravaLogradouro, this),
      QryGravaConfigs(DataBase, TransGravaConfigs, this),
      QryGravaEmpresa(DataBase, TransGravaEmpresa, this),
      QryUsuariosPrincipal(DataBase, TransUsuarios, this),
      QryUsuariosSecundaria(DataBase, TransUsuarios, this),
      QrySQL(DataBase, TransSQL, this)
{
    g_dados = this;
    // Only SQL text and hooks are set here; nothing connects until conecta is called.
    preparaConsultas();
    preparaGravacoes();
}

Dados::~Dados()
{
    // FechaTabelas can throw ErroBD when the commit or the detach fails. An exception leaving a
    // destructor would end the program, so it is swallowed and the instance is still unregistered.
    try {
        FechaTabelas();
    } catch (const ErroBD &) {
    }
    // Clears the global only while it still names this instance, so destroying an older module
    // does not unregister a newer one.
    if (g_dados == this) g_dados = nullptr;
}

bool Dados::existe() { return g_dados != nullptr; }

Dados &Dados::instancia()
{
    // Precondition: a module has been created and not yet destroyed; callers that cannot be sure
    // test existe first.
    Q_ASSERT(g_dados);
    return *g_dados;
}

void Dados::preparaConsultas()
{
    // Turns each UTF-8 literal into one QString, one list item per SQL line, so accented text is
    // kept.
    auto s = [](std::initializer_list<const char *> linhas) {
        QStringList r;
        for (const char *l : linhas) r.append(QString::fromUtf8(l));
        return r;
    };
    // Names prefixed by a colon (:CODIGO, :MES, :DIA, :DATA1, :DATA2) are parameters that callers
    // bind before opening.
    QryLiberaPermissoes.sql.defineLinhas(s({"SELECT * FROM USUARIOSPERMISSOES", "where PUS_CODIGO=:CODIGO", "order by PUS_CODIGO"}));
    QryConfigs.sql.defineLinhas(s({"SELECT * FROM CONFIGS"}));
    QryEmpresa.sql.defineLinhas(s({"SELECT EM_CODIGO, EM_NOME, EM_NOME_IMAGEM, EM_LOGO FROM EMPRESAS", "WHERE EM_CODIGO=:CODIGO"}));
    QryVerificaEmpresas.sql.defineLinhas(s({"select EM_CODIGO, EM_NOME  from EMPRESAS", "order by EM_NOME"}));
    QryAniversariantesHojeCount.sql.defineLinhas(s({"SELECT COUNT(CG_CODIGO) AS REGISTROS FROM CADASTROS",
        "WHERE extract(month from CG_DT_NASC) = :MES ", "AND extract(day from CG_DT_NASC)=:DIA"}));
    QryAniversariantesMesCount.sql.defineLinhas(s({"SELECT COUNT(CG_CODIGO) AS REGISTROS FROM CADASTROS",
        "WHERE (extract(month from CG_DT_NASC) = :MES)"}));
    // Shared head of the four note counters: one row with REGISTROS and VALOR. When no note
    // matches, COUNT gives 0 and SUM gives null.
    const char *contagem = "SELECT COUNT(NP_CODIGO) AS REGISTROS, SUM(NP_SALDO_DEVEDOR) AS VALOR FROM NOTAPROMISSORIA";
    // Notes with status 'P' are left out of every counter except the emitted one.
    QryPromissoriasHoje.sql.defineLinhas(s({contagem, "WHERE NP_DT_VENCIMENTO=:DATA1", "AND NP_STATUS<>'P'"}));
    // The week range includes both ends, so with DATA1 on a Monday and DATA2 on the following
    // Sunday, notes due on either day are counted. The overdue and emitted counters stop before
    // DATA2.
    QryPromissoriasSemana.sql.defineLinhas(s({contagem, "WHERE NP_DT_VENCIMENTO>=:DATA1", "AND NP_DT_VENCIMENTO<=:DATA2", "AND NP_STATUS<>'P'"}));
    QryPromissoriasVencidas.sql.defineLinhas(s({contagem, "WHERE NP_DT_VENCIMENTO>=:DATA1", "AND NP_DT_VENCIMENTO<:DATA2", "AND NP_STATUS<>'P'"}));
    // Without the status filter, notes with status 'P' are counted here too.
    QryPromissoriasEmitidas.sql.defineLinhas(s({contagem, "WHERE NP_DT_VENCIMENTO>=:DATA1", "AND NP_DT_VENCIMENTO<:DATA2"}));

    // Lookups list only rows flagged 'T' to be shown, so a hidden state, city, district or street
    // stays out of every choice list.
    LookupEstados.sql.defineLinhas(s({"select ES_CODIGO, ES_SIGLA from  ESTADOS", "WHERE ES_EXIBIR='T'", "order by ES_CODIGO"}));
    // CIDADE_ESTADO joins the name and the state as "name / UF" so one column can show both.
    LookupCidades.sql.defineLinhas(s({"select CD_CODIGO, CD_NOME, CD_UF, CD_NOME ||' / '|| CD_UF as CIDADE_ESTADO from CIDADES",
        "WHERE CD_EXIBIR='T'", "order by CD_CODIGO"}));
    LookupBairros.sql.defineLinhas(s({"select BR_CODIGO, BR_NOME from BAIRROS", "WHERE BR_EXIBIR='T'", "order by BR_CODIGO"}));
    LookupLogradouros.sql.defineLinhas(s({"select LG_CODIGO, LG_NOME from LOGRADOUROS", "WHERE LG_EXIBIR='T'", "order by LG_CODIGO"}));
    LookupEmpresas.sql.defineLinhas(s({"select EM_CODIGO, EM_NOME  FROM EMPRESAS", "order by EM_CODIGO"}));
    LookupUsuarios.sql.defineLinhas(s({"select US_CODIGO, US_NOME  FROM USUARIOS", "order by US_CODIGO"}));
    LookupCadastros.sql.defineLinhas(s({"select CG_CODIGO, CG_NOME FROM CADASTROS", "order by CG_NOME"}));
    LookupEmpresasNP.sql.defineLinhas(s({"select EM_CODIGO, EM_NOME AS CREDOR,  EM_CPF_CNPJ, EM_TIPO_PESSOA, EM_COD_CIDADE, "
        "EM_ENDERECO_COMPLETO2, EM_FONE1, EM_FONE2, EM_FANTASIA FROM EMPRESAS", "order by EM_CODIGO"}));
    LookupClientesNP.sql.defineLinhas(s({"select CG_CODIGO, CG_NOME AS CLIENTE, CG_CPF_CNPJ, CG_ENDERECO_COMPLETO2, "
        "CG_TIPO_PESSOA FROM CADASTROS", "order by CG_CODIGO"}));
    // EM_CIDADE and EM_UF are looked up in the visible cities, as LookupCidades lists them;
    // EM_CIDADE holds 50 characters of the wider CD_NOME.
    LookupEmpresasRecibo.sql.defineLinhas(s({"select EM_CODIGO, EM_NOME,  EM_FANTASIA, EM_CPF_CNPJ, EM_TIPO_PESSOA, "
        "EM_ENDERECO_COMPLETO2, EM_FONE1, EM_FONE2, EM_COD_CIDADE, "
        "CAST(SUBSTRING(CD_NOME FROM 1 FOR 50) AS VARCHAR(50)) AS EM_CIDADE, CD_UF AS EM_UF FROM EMPRESAS",
        "LEFT JOIN CIDADES ON CD_CODIGO=EM_COD_CIDADE AND CD_EXIBIR='T'", "order by EM_CODIGO"}));
}

void Dados::preparaGravacoes()
{
    auto s = [](std::initializer_list<const char *> linhas) {
        QStringList r;
        for (const char *l : linhas) r.append(QString::fromUtf8(l));
        return r;
    };
    // A comparison with NULL is never true in SQL, so these queries open with no rows and serve
    // only to insert new ones.
    QryGravaCidade.sql.defineLinhas(s({"select CD_CODIGO, CD_NOME, CD_COD_ESTADO, CD_UF, CD_EXIBIR from CIDADES", "where CD_CODIGO=NULL"}));
    QryGravaCidade.defineTabela(QStringLiteral("CIDADES"), {QStringLiteral("CD_CODIGO")}, QStringLiteral("COD_CIDADES"));
    QryGravaBairro.sql.defineLinhas(s({"select BR_CODIGO, BR_EXIBIR, BR_NOME, BR_COD_CIDADE  from BAIRROS", "where BR_CODIGO=NULL"}));
    QryGravaBairro.defineTabela(QStringLiteral("BAIRROS"), {QStringLiteral("BR_CODIGO")}, QStringLiteral("COD_BAIRROS"));
    QryGravaLogradouro.sql.defineLinhas(s({"select LG_CODIGO, LG_EXIBIR, LG_NOME, LG_TIPO,  LG_CEP, LG_COD_CIDADE  from LOGRADOUROS", "WHERE LG_CODIGO=NULL"}));
    QryGravaLogradouro.defineTabela(QStringLiteral("LOGRADOUROS"), {QStringLiteral("LG_CODIGO")}, QStringLiteral("COD_LOGRADOUROS"));
    // Unlike the city, district and street queries, this opens the whole settings table, so
    // existing rows can be edited.
    QryGravaConfigs.sql.defineLinhas(s({"SELECT * FROM CONFIGS"}));
    QryGravaConfigs.defineTabela(QStringLiteral("CONFIGS"), {QStringLiteral("CF_CODIGO")});
    // Loads every company ordered by name, so existing companies are edited here as well as new
    // ones added.
    QryGravaEmpresa.sql.defineLinhas(s({"SELECT EM_CODIGO,  EM_COD_CIDADE,  EM_CPF_CNPJ, EM_DT_CAD, EM_FANTASIA,  EM_NOME, "
        "EM_NOME_IMAGEM, EM_LOGO, EM_TIPO_PESSOA from EMPRESAS ", "ORDER BY EM_NOME"}));
    QryGravaEmpresa.defineTabela(QStringLiteral("EMPRESAS"), {QStringLiteral("EM_CODIGO")}, QStringLiteral("COD_EMPRESAS"));
    QryUsuariosPrincipal.sql.defineLinhas(s({"select US_CODIGO, US_NOME, US_DT_CAD from  USUARIOS", "order by US_NOME"}));
    QryUsuariosPrincipal.defineTabela(QStringLiteral("USUARIOS"), {QStringLiteral("US_CODIGO")}, QStringLiteral("COD_USUARIOS"));
    QryUsuariosSecundaria.sql.defineLinhas(s({"select * from USUARIOSPERMISSOES", "ORDER BY PUS_CODIGO"}));
    QryUsuariosSecundaria.defineTabela(QStringLiteral("USUARIOSPERMISSOES"), {QStringLiteral("PUS_CODIGO")});

    // A new user row starts with today's date as its registration date.
    QryUsuariosPrincipal.aoNovoRegistro = [](Query &q) { q[QStringLiteral("US_DT_CAD")] = hoje(); };
    // A new permission row starts with every right granted: the five flags plus the four suffixes
    // _V, _E, _X and _R for each of the five areas, 25 fields in all (for example PUS_CLIENTES_V
    // or PUS_NOTASPROMIS_R).
    QryUsuariosSecundaria.aoNovoRegistro = [](Query &q) {
        for (const QString &f : kFlagsPermissao) q[f] = QStringLiteral("T");
        for (const QString &a : kAreas)
            for (const char *d : {"_V", "_E", "_X", "_R"})
                q[QStringLiteral("PUS_") + a + QLatin1String(d)] = QStringLiteral("T");
    };

    // Every post is durable when it returns; a cancel of the settings or company is undone.
    for (Query *q : {&QryGravaCidade, &QryGravaBairro, &QryGravaLogradouro, &QryGravaConfigs, &QryGravaEmpresa,
                     &QryUsuariosPrincipal, &QryUsuariosSecundaria})
        q->aposGravar = [](Query &qq) { qq.transacao().commitRetaining(); };
    // Only the settings query commits after a delete. Commit retaining keeps the transaction
    // context, so the datasets sharing it stay open.
    QryGravaConfigs.aposExcluir = [](Query &q) { q.transacao().commitRetaining(); };
    // Rolling back with retaining drops what the transaction did since its last commit and keeps
    // it usable for the next edit.
    for (Query *q : {&QryGravaConfigs, &QryGravaEmpresa})
        q->aposCancelar = [](Query &qq) { qq.transacao().rollbackRetaining(); };
}

void Dados::carregaRegistro()
{
    // Each value is read as text, except VersaoEmbarcada, which is read as a boolean. Porta stays
    // text until nomeBanco parses it.
    NomeServidor = Registro::leTexto(QStringLiteral("NomeServidor"));
    IPServidor = Registro::leTexto(QStringLiteral("IPServidor"));
    PathBancoDados = Registro::leTexto(QStringLiteral("PathBancoDados"));
    PathPrograma = Registro::leTexto(QStringLiteral("PathPrograma"));
    PathRelatorios = Registro::leTexto(QStringLiteral("PathRelatorios"));
    PathBackup = Registro::leTexto(QStringLiteral("PathBackup"));
    MsgRodapeRelatorio = Registro::leTexto(QStringLiteral("MsgRodapeRelatorio"));
    Server = Registro::leTexto(QStringLiteral("Server"));
    VersaoEmbarcada = Registro::leBooleano(QStringLiteral("VersaoEmbarcada"));
    Porta = Registro::leTexto(QStringLiteral("Porta"));
}

QString Dados::nomeBanco() const
{
    // Embedded mode ignores the server, the path and the port.
    if (VersaoEmbarcada) return BancoDados::nomeEmbarcado();
    bool ok = false;
    // " 3051 " gives 3051; empty, non-numeric, zero or negative text falls back to 3050.
    const int porta = Porta.trimmed().toInt(&ok);
    return BancoDados::nomeServidor(NomeServidor, PathBancoDados, ok && porta > 0 ? porta : 3050);
}

void Dados::conecta()
{
    // Closing first ends the queries and the old attachment, so none is left on a connection that
    // is about to be replaced.
    FechaTabelas();
    // Reset on every call, so parameters set for an earlier connection do not carry over.
    DataBase.parametros = BancoDados::parametrosPadrao();
    DataBase.nome = nomeBanco();
    DataBase.conecta();
    // Only the schema upgrade turns them off, and it turns them on again when it ends: found
    // off, the file lost its protection against a power cut to an upgrade that did not end.
    escritaForcadaEstavaDesligada = !DataBase.escritaForcada();
    // The flag keeps its value after forced writes are turned back on, so the caller can still
    // tell that an upgrade was interrupted.
    if (escritaForcadaEstavaDesligada) DataBase.ligaEscritaForcada();
    // Started last, so the default transaction belongs to the new attachment.
    TransacaoPadrao.inicia();
}

void Dados::abre(Query &q)
{
    // Opening only a closed query keeps its current rows and position for the windows already
    // using it.
    if (!q.ativa()) q.open();
}

void Dados::reabre(Query &q)
{
    // Closing and then opening fetches the list again, so rows added or changed since the last
    // open appear.
    q.close();
    q.open();
}

QList<Query *> Dados::consultas()
{
    // Holds all 28 Query members of the class. A query left out of this list is not closed by
    // FechaTabelas before the disconnect.
    return {&QryPromissoriasHoje, &QryPromissoriasSemana, &QryPromissoriasVencidas, &QryPromissoriasEmitidas,
            &QryAniversariantesHojeCount, &QryAniversariantesMesCount, &QryLiberaPermissoes, &QryConfigs,
            &LookupEstados, &LookupCidades, &LookupBairros, &LookupLogradouros, &LookupEmpresas, &LookupUsuarios,
            &LookupCadastros, &LookupEmpresasNP, &LookupClientesNP, &LookupEmpresasRecibo, &QrySQL, &QryEmpresa,
            &QryVerificaEmpresas, &QryGravaCidade, &QryGravaBairro, &QryGravaLogradouro, &QryGravaConfigs,
            &QryGravaEmpresa, &QryUsuariosPrincipal, &QryUsuariosSecundaria};
}

void Dados::FechaTabelas()
{
    // The parallel reads use a connection of their own and are stopped before anything else is
    // closed.
    Leituras.encerra();
    for (Query *q : consultas()) {
        // A pending insert or edit is cancelled, not posted. For the settings and company queries,
        // the cancel hook rolls their transaction back.
        if (q->editando()) q->cancel();
        q->close();
    }
    DataBase.desconecta(); // commits every transaction of the module, then detaches
}
