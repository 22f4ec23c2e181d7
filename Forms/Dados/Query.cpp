/*
 * Implements an editable, navigable result set over Firebird statements. Query opens a statement
 * through a cached Comando, keeps fetched rows in memory and tracks a current row; Campo reads and
 * writes one column of that row. Large values may arrive as BlobAdiado markers and are read on
 * demand through the open select. Edits follow append or edit, then post or cancel; the EConfirma
 * variants also commit or roll back, retaining the transaction. SQL is built from the table and
 * key given to defineTabela unless custom SQL is set, and each change is announced by a signal.
 */
#include "Query.h"
#include "BancoDados.h"
#include "ErroBD.h"
#include "Transacao.h"

using Firebird::ITransaction;

// ---- Campo ---------------------------------------------------------------

QString Campo::nome() const { return q_->colunas_.at(coluna_).nome; }
// Reads through valorAtual, so the value follows the query's current row at each call, not the row
// current when the Campo was made.
QVariant Campo::valor() const { return q_->valorAtual(coluna_); }
QString Campo::asString() const
{
    const QVariant v = valor();
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.metaType() == QMetaType::fromType<Moeda>()) return v.value<Moeda>().formatadoSemSimbolo();
    return v.toString();
}
int Campo::asInteger() const
{
    const QVariant v = valor();
    if (v.metaType() == QMetaType::fromType<Moeda>()) return int(v.value<Moeda>().escalado(0));
    return v.toInt();
}
qlonglong Campo::asLargeInt() const { return valor().toLongLong(); }
double Campo::asFloat() const
{
    const QVariant v = valor();
    if (v.metaType() == QMetaType::fromType<Moeda>()) return v.value<Moeda>().paraDouble();
    return v.toDouble();
}
Moeda Campo::asMoeda() const
{
    const QVariant v = valor();
    if (v.isNull()) return Moeda();
    if (v.metaType() == QMetaType::fromType<Moeda>()) return v.value<Moeda>();
    // Text that Moeda::deTexto accepts is taken as written; any other value is converted through
    // double.
    if (auto m = Moeda::deTexto(v.toString())) return *m;
    return Moeda::deDouble(v.toDouble());
}
QDate Campo::asDate() const { return valor().toDate(); }
QByteArray Campo::asBytes() const { return valor().toByteArray(); }
void Campo::setValor(const QVariant &v) { q_->defineValor(coluna_, v); }

// ---- Query ---------------------------------------------------------------

Query::Query(BancoDados &banco, Transacao &transacao, QObject *parent)
    : QObject(parent), banco_(banco), tr_(transacao)
{
    // Registers with the connection; the destructor removes it, so the connection lists it only
    // while it lives.
    banco_.queries_.append(this);
}

Query::~Query()
{
    soltaComando();
    banco_.queries_.removeOne(this);
}

void Query::soltaComando()
{
    // A cursor is closed through the connection only while it is connected; otherwise only the
    // local handle is released.
    if (banco_.conectado()) fechaCursor();
    else soltaCursor();
    for (auto *slot : {&selecao_, &insercao_, &alteracao_, &exclusao_, &contagem_, &selecaoInicio_, &selecaoFim_})
        if (*slot) (*slot)->solta();
}

Comando &Query::comando(std::unique_ptr<Comando> &slot, const QString &texto)
{
    // A statement is rebuilt only when its text changes; the same text reuses the existing
    // Comando.
    if (!slot || slot->sql() != texto) {
        if (&slot == &selecao_) buscaTodas(); // the cursor belongs to the statement being replaced
        slot = std::make_unique<Comando>(banco_, texto);
    }
    return *slot;
}

void Query::defineParametro(const QString &nome, const QVariant &valor)
{
    // Names are stored upper-case without a leading colon, so ':Id', 'id' and 'ID' all set the
    // same parameter.
    QString n = nome.toUpper();
    if (n.startsWith(QLatin1Char(':'))) n.remove(0, 1);
    params_.insert(n, valor);
}

QVariant Query::resolve(int linha, int coluna) const
{
    // This is a reference into the row, so a resolved blob replaces its marker and is read only
    // once.
    QVariant &v = linhaEm(linha)[coluna];
    if (v.metaType() != QMetaType::fromType<BlobAdiado>()) return v;
    if (!selecao_ || !banco_.conectado()) throw ErroBD(QStringLiteral("Banco de dados não conectado."));
    try {
        v = selecao_->leBlob(tr_.leitura(), colunas_.at(coluna), v.value<BlobAdiado>());
    } catch (const ErroBD &) {
        // Another station changed the row since it was fetched and its old text is gone ("BLOB
        // not found"): the current text is read by the row's key, when the query has one.
        if (!releBlob(linha, coluna)) throw;
    }
    return v;
}

bool Query::releBlob(int linha, int coluna) const
{
    const Coluna &c = colunas_.at(coluna);
    // A value can be read again only for a field of the edited table, and only when there is a key
    // to find the row.
    if (chave_.isEmpty() || c.campo.isEmpty() || c.tabela.compare(tabela_, Qt::CaseInsensitive) != 0) return false;
    QStringList onde;
    QHash<QString, QVariant> valores;
    for (const QString &k : chave_) {
        onde.append(k + QStringLiteral(" = :") + k);
        valores.insert(k, linhaEm(linha).value(indiceCampo(k)));
    }
    Comando leitura(banco_, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(c.campo, tabela_, onde.join(QStringLiteral(" AND "))));
    QList<Linha> r;
    leitura.executa(tr_.leitura(), valores, &r);
    // If the row is gone meanwhile, the cell becomes null.
    linhaEm(linha)[coluna] = r.isEmpty() ? QVariant() : r.first().value(0);
    return true;
}

// ---- open, close -------------------------------------------------------------

void Query::open()
{
    if (ativa()) close();
    Comando &c = comando(selecao_, sql.texto());
    ITransaction *t = tr_.leitura();
    QList<Linha> linhas;
    // A select opens a cursor; any other statement runs in the write transaction, and its rows
    // come back at once.
    if (c.ehSelecao(t)) {
        // Rows read inside a pending write take their blobs at once: that transaction ends soon.
        cursor_ = c.abreCursor(t, params_, !tr_.gravando());
        tr_.cursores_.append(this);
    } else {
        c.executa(tr_.escrita(), params_, &linhas);
    }
    colunas_ = c.colunas(t);
    indices_.clear();
    // Duplicate column names map to their first occurrence, so lookups by name find the leftmost
    // column.
    for (int i = 0; i < colunas_.size(); ++i) {
        const QString n = colunas_.at(i).nome.toUpper();
        if (!indices_.contains(n)) indices_.insert(n, i);
    }
    sqlAberta_ = sql;
    paramsAbertos_ = params_;
    chavesLocais_.clear();
    noFim_ = false;
    linhas_ = std::move(linhas);
    try {
        // Only the first LinhasPorBusca rows are fetched now. On failure the partial rows are
        // dropped and estado_ is not set to Navegando.
        busca(LinhasPorBusca);
    } catch (const ErroBD &) {
        linhas_.clear();
        throw;
    }
    estado_ = Estado::Navegando;
    // An empty result leaves no current row (-1) and sets eof.
    atual_ = linhas_.isEmpty() ? -1 : 0;
    eof_ = linhas_.isEmpty();
    Q_EMIT aberta();
    Q_EMIT posicaoMudou(atual_);
}

void Query::close()
{
    // The cursor and two-ended state are cleared even when the query is inactive; the rows and the
    // fechada signal are handled only when it is active.
    fechaCursor();
    duasPontas_ = false;
    cauda_.clear();
    lacuna_ = 0;
    chavesInicio_.clear();
    chavesFim_.clear();
    if (!ativa()) return;
    linhas_.clear();
    original_.clear();
    chavesLocais_.clear();
    atual_ = -1;
    eof_ = true;
    estado_ = Estado::Inativo;
    Q_EMIT fechada();
}

void Query::reabre()
{
    // Key values of the current row are taken before reopening, so the same record is found even
    // if it moved. Failing that, the old row number is used, clamped by setRecNo.
    QList<QVariant> chave;
    if (ativa() && atual_ >= 0)
        for (const QString &k : chave_) chave.append(valor(atual_, k));
    const int linhaAnterior = atual_;
    noFim_ ? abreNoFim() : open();
    if (!chave.isEmpty() && localizaChave(chave)) return;
    if (linhaAnterior >= 0 && !isEmpty()) setRecNo(linhaAnterior);
}

qint64 Query::execSQL()
{
    Comando &c = comando(selecao_, sql.texto());
    // The select cursor's pending rows are fetched first, because the same statement is executed
    // next.
    buscaTodas();
    c.executa(tr_.escrita(), params_, nullptr);
    return c.linhasAfetadas();
}

int Query::indiceCampo(const QString &nome) const { return indices_.value(nome.toUpper(), -1); }

QVariant Query::valor(int linha, int coluna) const
{
    // An out-of-range column, or a row that cannot be reached, gives an invalid value instead of
    // an error; blob failures still throw from resolve.
    if (coluna < 0 || coluna >= colunas_.size() || !temLinha(linha)) return {};
    return resolve(linha, coluna);
}

bool Query::valorLido(int linha, int coluna) const
{
    if (!lida(linha) || coluna < 0 || coluna >= colunas_.size()) return false;
    // Returns false while the cell still holds a deferred blob marker, so a caller can avoid a
    // database read.
    return linhaEm(linha).at(coluna).metaType() != QMetaType::fromType<BlobAdiado>();
}

QVariant Query::valor(int linha, const QString &campo) const { return valor(linha, indiceCampo(campo)); }

void Query::setRecNo(int linha)
{
    if (isEmpty()) { atual_ = -1; eof_ = true; return; }
    // Moving away from a row being edited posts it first; if the post throws, the position stays.
    if (editando()) post();
    temLinha(linha);
    // Clamped to the listed rows: with 120 rows, setRecNo(500) lands on 119 and setRecNo(-3) on 0.
    atual_ = qBound(0, linha, linhasDaLista() - 1);
    temLinha(atual_);
    eof_ = false;
    Q_EMIT posicaoMudou(atual_);
}

void Query::next()
{
    // Past the last row the position stays and only eof is set.
    if (!temLinha(atual_ + 1)) { eof_ = true; return; }
    setRecNo(atual_ + 1);
}

void Query::last()
{
    if (!passaAsPontas()) buscaTodas();
    setRecNo(linhasDaLista() - 1);
}

void Query::prior()
{
    if (atual_ > 0) setRecNo(atual_ - 1);
    // On a non-empty list prior never sets eof, even at the first row.
    eof_ = linhasDaLista() == 0;
}

bool Query::locate(const QString &campo, const QVariant &valor)
{
    const int c = indiceCampo(campo);
    if (c < 0) throw ErroBD(QStringLiteral("Campo '%1' não encontrado.").arg(campo));
    // By the key, a list read from both ends is searched from both.
    if (duasPontas_ && chave_.size() == 1 && chave_.first().compare(campo, Qt::CaseInsensitive) == 0)
        return localizaChave({Comando::normaliza(colunas_.at(c), valor)});
    // Rows are fetched as the search advances, so a miss reads the whole result.
    for (int i = 0; temLinha(i); ++i) {
        const QVariant v = resolve(i, c);
        // Strings compare without regard to case; other types compare after the searched value is
        // normalised to the column's type.
        const bool igual = (v.metaType().id() == QMetaType::QString)
                               ? v.toString().compare(valor.toString(), Qt::CaseInsensitive) == 0
                               : v == Comando::normaliza(colunas_.at(c), valor);
        if (igual) { setRecNo(i); return true; }
    }
    return false;
}

Campo Query::fieldByName(const QString &nome)
{
    const int c = indiceCampo(nome);
    if (c < 0) throw ErroBD(QStringLiteral("Campo '%1' não encontrado.").arg(nome));
    return Campo(*this, c);
}

QVariant Query::valorAtual(int coluna) const { return valor(atual_, coluna); }

void Query::defineValor(int coluna, const QVariant &v)
{
    if (!editando()) throw ErroBD(QStringLiteral("A tabela não está em modo de edição ou inserção."));
    // Values are normalised to the column's type before they are stored, so later comparisons with
    // fetched values match.
    linhaEm(atual_)[coluna] = Comando::normaliza(colunas_.at(coluna), v);
    Q_EMIT linhaAlterada(atual_);
}

// ---- editing -------------------------------------------------------------

void Query::defineTabela(const QString &tabela, const QStringList &chave, const QString &gerador)
{
    // Table and key names are kept upper-case, matching indices_ and the parameter names.
    tabela_ = tabela.toUpper();
    chave_.clear();
    for (const QString &k : chave) chave_.append(k.toUpper());
    gerador_ = gerador;
}

void Query::append()
{
    if (!ativa()) open();
    if (editando()) post();
    // In a two-ended list the new row goes to the front of cauda_, which lists it last.
    if (duasPontas_) cauda_.prepend(Linha(colunas_.size())); // the new last row
    else linhas_.append(Linha(colunas_.size()));
    atual_ = linhasDaLista() - 1;
    eof_ = false;
    estado_ = Estado::Inserindo;
    Q_EMIT linhaInserida(atual_);
    Q_EMIT posicaoMudou(atual_);
    if (aoNovoRegistro) aoNovoRegistro(*this);
}

void Query::edit()
{
    if (editando()) return;
    if (!ativa() || atual_ < 0) throw ErroBD(QStringLiteral("Não há registro para alterar."));
    // Every deferred blob is read before the copy, so original_ holds real values to compare and
    // restore.
    for (int i = 0; i < colunas_.size(); ++i) resolve(atual_, i);
    original_ = linhaEm(atual_);
    estado_ = Estado::Editando;
}

QHash<QString, QVariant> Query::valoresEdicao() const
{
    QHash<QString, QVariant> v;
    for (int i = 0; i < colunas_.size(); ++i) {
        const Coluna &c = colunas_.at(i);
        const QVariant atual = resolve(atual_, i);
        // On insert original_ is empty, so the OLD_ values equal the new ones.
        const QVariant antigo = original_.isEmpty() ? atual : original_.at(i);
        // Each value is offered under both the result name and the table field name, each with an
        // OLD_ variant. For example, alias NOME of field NOME_CLI gives NOME, OLD_NOME, NOME_CLI
        // and OLD_NOME_CLI.
        for (const QString &n : {c.nome.toUpper(), c.campo.toUpper()}) {
            if (n.isEmpty()) continue;
            v.insert(n, atual);
            v.insert(QStringLiteral("OLD_") + n, antigo);
        }
    }
    return v;
}

namespace {
bool daTabela(const Coluna &c, const QString &tabela)
{
    return !c.campo.isEmpty() && c.tabela.compare(tabela, Qt::CaseInsensitive) == 0;
}
// Two result columns showing the same column of the same relation.
bool mesmaColuna(const Coluna &a, const Coluna &b)
{
    return a.campo.compare(b.campo, Qt::CaseInsensitive) == 0 && a.tabela.compare(b.tabela, Qt::CaseInsensitive) == 0;
}
} // namespace

QString Query::montaInsert() const
{
    QStringList nomes, valores;
    for (const Coluna &c : colunas_)
        if (daTabela(c, tabela_) && !nomes.contains(c.campo)) {
            nomes.append(c.campo);
            valores.append(QLatin1Char(':') + c.campo);
        }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela_, nomes.join(QStringLiteral(", ")),
                                                                 valores.join(QStringLiteral(", ")));
}

QList<int> Query::colunasDaTabela() const
{
    QList<int> r;
    QStringList vistos;
    for (int i = 0; i < colunas_.size(); ++i) {
        const Coluna &c = colunas_.at(i);
        if (!daTabela(c, tabela_) || vistos.contains(c.campo, Qt::CaseInsensitive)) continue;
        vistos.append(c.campo);
        r.append(i);
    }
    return r;
}

void Query::derivaDe(const QString &coluna, const QStringList &origens)
{
    QStringList o;
    for (const QString &n : origens) o.append(n.toUpper());
    // Maps a column to the columns it is computed from; when the column changes, gravaAlteracao
    // checks those sources for conflicts as well.
    derivadas_.insert(coluna.toUpper(), o);
}

void Query::gravaAlteracao(ITransaction *t)
{
    const Linha &atual = linhaEm(atual_);
    const QList<int> daTabela = colunasDaTabela();
    QList<int> alteradas, conferidas;
    for (int i : daTabela) {
        // Only columns whose value differs from what was read are written.
        if (atual.at(i) == original_.at(i)) continue;
        alteradas.append(i);
        if (!conferidas.contains(i)) conferidas.append(i);
        // A changed column's sources are checked too, even when this edit left them unchanged.
        for (const QString &origem : derivadas_.value(colunas_.at(i).campo.toUpper())) {
            const int o = indiceCampo(origem);
            if (o >= 0 && !conferidas.contains(o)) conferidas.append(o);
        }
    }
    if (alteradas.isEmpty()) return; // nothing to write: another computer's values stay

    // The stored row, locked until this write ends: no other computer changes it in between.
    QStringList lidas, onde, sets;
    QHash<QString, QVariant> valores;
    for (int i : daTabela) lidas.append(colunas_.at(i).campo);
    for (const QString &k : chave_) {
        onde.append(k + QStringLiteral(" = :OLD_") + k);
        valores.insert(QStringLiteral("OLD_") + k, original_.value(indiceCampo(k)));
    }
    // WITH LOCK reads the stored row and keeps it locked within transaction t, found by the key's
    // original values.
    Comando leitura(banco_, QStringLiteral("SELECT %1 FROM %2 WHERE %3 WITH LOCK")
                                .arg(lidas.join(QStringLiteral(", ")), tabela_, onde.join(QStringLiteral(" AND "))));
    QList<Linha> guardada;
    leitura.executa(t, valores, &guardada);
    if (guardada.isEmpty()) { // deleted meanwhile: the edit ends, the row as it was read
        linhaEm(atual_) = original_;
        original_.clear();
        estado_ = Estado::Navegando;
        Q_EMIT linhaAlterada(atual_);
        throw ErroBD::registroMudou(ErroBD::Conflito::Excluido);
    }
    const Linha &g = guardada.first();
    // A column changed meanwhile conflicts, unless it now holds the very value this edit writes.
    bool mudou = false;
    // Example: a price read as 10 is edited to 12. If another station stored 12, there is no
    // conflict; if it stored 11, the edit conflicts.
    for (int i : conferidas) {
        const QVariant agora = Comando::normaliza(colunas_.at(i), g.at(daTabela.indexOf(i)));
        if (agora != original_.at(i) && !(alteradas.contains(i) && agora == atual.at(i))) mudou = true;
    }
    if (mudou) {
        // The row shows what is stored now; the edit ends without writing.
        Linha agora = original_;
        // Every result column showing the same table field takes the stored value, so repeated
        // columns agree.
        for (int k = 0; k < daTabela.size(); ++k) {
            const int i = daTabela.at(k);
            for (int j = 0; j < colunas_.size(); ++j)
                if (mesmaColuna(colunas_.at(j), colunas_.at(i))) agora[j] = Comando::normaliza(colunas_.at(j), g.at(k));
        }
        linhaEm(atual_) = agora;
        original_.clear();
        estado_ = Estado::Navegando;
        Q_EMIT linhaAlterada(atual_);
        throw ErroBD::registroMudou(ErroBD::Conflito::Alterado);
    }
    // The UPDATE sets only the changed columns and finds the row by the key's original values.
    for (int i : alteradas) {
        const QString &campo = colunas_.at(i).campo;
        sets.append(campo + QStringLiteral(" = :") + campo);
        valores.insert(campo, atual.at(i));
    }
    Comando(banco_, QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                        .arg(tabela_, sets.join(QStringLiteral(", ")), onde.join(QStringLiteral(" AND "))))
        .executa(t, valores);
}

QString Query::montaDelete() const
{
    QStringList onde;
    for (const QString &k : chave_) onde.append(k + QStringLiteral(" = :OLD_") + k);
    return QStringLiteral("DELETE FROM %1 WHERE %2").arg(tabela_, onde.join(QStringLiteral(" AND ")));
}

void Query::post()
{
    if (!editando()) return;
    // With no table set, custom SQL for the current action is required.
    if (tabela_.isEmpty() && (estado_ == Estado::Inserindo ? sqlInserir : sqlAlterar).isEmpty())
        throw ErroBD(QStringLiteral("A consulta não tem tabela para gravar."));
    if (antesGravar) antesGravar(*this);
    ITransaction *t = tr_.escrita(); // the key below is taken inside the write
    if (estado_ == Estado::Inserindo) {
        // On insert, a null first key column takes the generator's next value inside the write
        // transaction.
        if (!gerador_.isEmpty() && !chave_.isEmpty()) {
            const int k = indiceCampo(chave_.first());
            if (k >= 0 && linhaEm(atual_).at(k).isNull())
                linhaEm(atual_)[k] = Comando::normaliza(colunas_.at(k), banco_.geraValor(gerador_, 1, tr_));
        }
        comando(insercao_, sqlInserir.isEmpty() ? montaInsert() : sqlInserir).executa(t, valoresEdicao());
    } else {
        if (sqlAlterar.isEmpty()) gravaAlteracao(t);
        else comando(alteracao_, sqlAlterar).executa(t, valoresEdicao());
    }
    // While a cursor is open or the list is two-ended, the written row's key is recorded in
    // chavesLocais_.
    if ((cursor_ || duasPontas_) && !chave_.isEmpty()) chavesLocais_.insert(chaveDe(linhaEm(atual_)));
    estado_ = Estado::Navegando;
    original_.clear();
    Q_EMIT linhaAlterada(atual_);
    if (aposGravar) aposGravar(*this);
}

void Query::postEConfirma()
{
    if (!editando()) return;
    // The state and the original row are saved, so a post that succeeds but fails to commit can go
    // back to editing.
    const Estado estado = estado_;
    const Linha original = original_;
    try {
        post();
        tr_.commitRetaining();
    } catch (const ErroBD &e) {
        try { tr_.rollbackRetaining(); } catch (const ErroBD &) {}
        // A conflict has already ended the edit and shown the stored values, so that case is not
        // restored.
        if (!editando() && !e.registroMudou()) { // written but not durable: back to editing, as typed
            estado_ = estado;
            original_ = original;
        }
        throw;
    }
}

void Query::cancel()
{
    if (estado_ == Estado::Inserindo) {
        const int linha = atual_;
        removeLinha(linha);
        estado_ = Estado::Navegando;
        // Example: cancelling an insert at row 4 of 5 rows leaves 4 rows and makes row 3 current;
        // cancelling in a one-row list leaves no current row (-1).
        atual_ = linhasDaLista() == 0 ? -1 : qMin(linha, linhasDaLista() - 1);
        eof_ = linhasDaLista() == 0;
        Q_EMIT linhaRemovida(linha);
        Q_EMIT posicaoMudou(atual_);
    } else if (estado_ == Estado::Editando) {
        linhaEm(atual_) = original_;
        original_.clear();
        estado_ = Estado::Navegando;
        Q_EMIT linhaAlterada(atual_);
    } else {
        return;
    }
    if (aposCancelar) aposCancelar(*this);
}

void Query::remove()
{
    if (editando()) cancel();
    if (!ativa() || atual_ < 0) throw ErroBD(QStringLiteral("Não há registro para excluir."));
    // The DELETE takes the key's OLD_ values from valoresEdicao; the row leaves the list only
    // after the statement succeeds.
    comando(exclusao_, sqlExcluir.isEmpty() ? montaDelete() : sqlExcluir).executa(tr_.escrita(), valoresEdicao());
    tiraLinhaAtual();
}

void Query::removeEConfirma()
{
    if (editando()) cancel();
    if (!ativa() || atual_ < 0) throw ErroBD(QStringLiteral("Não há registro para excluir."));
    try {
        comando(exclusao_, sqlExcluir.isEmpty() ? montaDelete() : sqlExcluir).executa(tr_.escrita(), valoresEdicao());
        // The row leaves the list only after the commit; on failure the delete is rolled back and
        // the row stays.
        tr_.commitRetaining();
    } catch (const ErroBD &) {
        try { tr_.rollbackRetaining(); } catch (const ErroBD &) {}
        throw;
    }
    tiraLinhaAtual();
}

void Query::tiraLinhaAtual()
{
    const int linha = atual_;
    removeLinha(linha);
    atual_ = linhasDaLista() == 0 ? -1 : qMin(linha, linhasDaLista() - 1);
    eof_ = linhasDaLista() == 0;
    Q_EMIT linhaRemovida(linha);
    Q_EMIT posicaoMudou(atual_);
    // Runs after removal signals, with atual_ already set to the neighbouring row or -1.
    if (aposExcluir) aposExcluir(*this);
}
